#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Shows what a won bonus game pays, and takes the player home to collect it.
class PopupWinBonusMode : public SingletonPopup<PopupWinBonusMode> {
 public:
  void Show(int value);
  void ShowSample() override { Show(250); }
  /// Puts the coins on record as owed before anything else, so that they survive a quit on the way
  /// home; the home screen's pay-out credits them.
  void OnlickContinue();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _coinRewardTxt;
  int _coin = 0;
};

}  // namespace roost
