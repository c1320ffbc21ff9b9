#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/ui/label.h"

namespace roost {

/// Explains where bird shards come from, and offers the next level.
class PopupTutEarnShards : public SingletonPopup<PopupTutEarnShards> {
 public:
  void Show();
  void ShowSample() override { Show(); }

 private:
  void Bind(Binder& bind) override;
  void OnClickPlay();
  void HideThen(Action next);

  Ref<Label> _playTxt;
};

}  // namespace roost
