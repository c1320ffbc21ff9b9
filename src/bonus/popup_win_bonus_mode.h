#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Shows what a won bonus game pays, and takes the player home to collect it. The coins are owed
/// since the win (`BonusComboController::CheckWin`), so this queues nothing itself.
class PopupWinBonusMode : public SingletonPopup<PopupWinBonusMode> {
 public:
  void Show(int value);
  void ShowSample() override { Show(250); }
  void OnlickContinue();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _coinRewardTxt;
  int _coin = 0;
};

}  // namespace roost
