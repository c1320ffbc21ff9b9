#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Button;
class DayGiftProcess;
class Label;
class ProcessDailyGift;
class RewardDay;

/// Lays out both programmes of the weekly popup: the seven days and the two-day boxes with their
/// bar, and the countdown to the next day.
class WeeklyGiftsManager : public Component {
 public:
  void Init();
  /// Starts the countdown, which runs while the popup lives.
  void ShowCountdown();
  void ChangeGiftBoxProcess(DayGiftProcess* gift);
  void HideNotiGiftBoxProcess();

  static int _totalDay();
  static int _dayMaxProcess();
  static int currentValue();

 private:
  void Bind(Binder& bind) override;

  void ShowProcessDay();
  void InitWeeklyGift();
  void UpdateDayBoxText();
  void ShowProcess();
  void SetAttenText(int hour, int minute, int second);
  Steps CountDown();

  Ref<ProcessDailyGift> _processdailyGift;
  Ref<Label> _totalDayText;
  std::vector<Ref<DayGiftProcess>> _giftForTwoDays;
  std::vector<Ref<RewardDay>> _giftDays;
  Ref<Label> _attenText;
  Ref<Button> _hideNotiGiftProcessButton;
  Ref<DayGiftProcess> _currentGiftProcess;
  StepsHandle _countdown;
};

}  // namespace roost
