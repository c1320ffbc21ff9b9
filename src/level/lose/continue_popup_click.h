#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Label;
class PopupContinue;

/// The continue popup's offer of an extra branch. It shows one of three buttons: a booster if there
/// is one in stock, else coins if the player has enough, else a video.
class ContinuePopupClick : public Component {
 public:
  void ClickBtnInPopup(int index);

 private:
  enum Payment { kBooster, kCoins, kVideo };

  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  int Price() const;
  PopupContinue& Popup() const;
  void OnUseBooster();
  void OnUseCoin();
  void OnWatchAd();

  /// One for each `Payment`.
  std::vector<Ref<Node>> _btnChildInContinues;
  std::vector<Ref<Label>> _txtButtons;
  int _coinsBranch = 360;
};

}  // namespace roost
