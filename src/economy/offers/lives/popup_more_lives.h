#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// The refill popup of the super streak and the bird race, which flies no icons.
class PopupMoreLives : public SingletonPopup<PopupMoreLives> {
 public:
  /// The offer is the same after a lost level.
  void Show(bool isLose = false);
  void Hide();

  void OnClickReFill();
  void AdsGiveCurLive();
  void ShowPopupExtraLives();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Label> _curLive;
  Ref<Label> _nextLiveTime;
  Ref<Label> _adsLive;
  Ref<Label> _price;
};

}  // namespace roost
