#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// What most screens open when the lives run out: a refill for coins, one life for a video, and the
/// way to the extra-lives pack.
class PopupLiveRefill : public SingletonPopup<PopupLiveRefill> {
 public:
  void Open();
  void Close() { OnHide({}); }
  void ShowSample() override { Open(); }

  void Refill();
  void WatchToGetLive();
  void OpenPackExtraLive();

 private:
  void Bind(Binder& bind) override;
  void OnStart();
  void OnHide(Action callback);
  /// Closes, and on the home screen flies the lives that were just added to their bar.
  void CloseWith(int lives);

  Ref<Label> _textCurrentLive;
  Ref<Label> _textTimeCounter;
  Ref<Label> _textButtonFree;
  Ref<Label> _textButtonRefill;
  Ref<Label> _textAdTag;
  StepsHandle _countdown;
};

}  // namespace roost
