#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

enum class LivePackType { Free, Extra };

/// Lives in bulk, with two faces: half an hour of infinite lives for free, or the extra-lives pack.
class PopupLivePack : public SingletonPopup<PopupLivePack> {
 public:
  void Open(LivePackType type);
  void Close();
  void ShowSample() override { Open(LivePackType::Free); }

  void ClaimFree();
  /// Grants the pack, which the store has reported as bought.
  void OnClickBuy();

 private:
  void Bind(Binder& bind) override;
  void HandlePackType(LivePackType type);

  Ref<Label> _textPackTitle;
  Ref<Node> _timeLimitCounter;
  Ref<Node> _rewardPackFree;
  Ref<Node> _rewardPackExtra;
  Ref<Node> _buttonPackFree;
  Ref<Node> _buttonPackExtra;
};

}  // namespace roost
