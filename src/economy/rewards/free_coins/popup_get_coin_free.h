#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Offers coins for a video. The way to decline appears a moment later.
class PopupGetCoinFree : public SingletonPopup<PopupGetCoinFree> {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { _noThankObj->SetScale(0); }
  void OnFirstActive() override;

  Ref<Node> _noThankObj;
  float _duration = 0.5;
  float _delayTime = 1;
};

}  // namespace roost
