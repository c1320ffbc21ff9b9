#pragma once

#include "data/config/const.h"
#include "events/gifts/gift_records.h"
#include "framework/singleton.h"
#include "platform/core/date_time.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// Keeps the three gift records, saving each change at once, and watches for midnight. However many
/// days have passed, they count as one.
class GiftsManager : public SingletonComponent<GiftsManager> {
 public:
  /// Each holds its defaults until the manager is first active.
  static inline UserProcessGiftTwoDay userProcessGift;
  static inline UserWeeklyGiftData userWeeklyGift;
  static inline DailyGiftData dailyGiftData;

  /// When the next day begins.
  static constexpr StoredDate nextDay{Const::KEY_RESET_DAY};

  /// Calls `callBack` if that day has begun. The first check ever only sets the clock.
  static void CheckNewDay(const Action& callBack);

  // The two-day boxes.
  static void LoadProcessGift();
  static void SaveProcessGift();
  static bool isOpenGift(int index) { return userProcessGift.IsOpenGift(index); }
  static bool CanClaimGiftBox() { return userProcessGift.CanClaimGiftBox(); }
  static void OpenGiftBox(int index);
  static void ResetProcess();
  static void UpdateProcess();
  static void UpdateMaxProcess(int value);
  static void UpdateCountDay();

  // The weekly calendar.
  static void LoadWeeklyGift();
  static void SaveWeeklyGift();
  static bool IsClaimGifDay(int index) { return userWeeklyGift.IsClaimGifDay(index); }
  /// Despite its name, true when the day can NOT be claimed.
  static bool CanClaimGift(int index) { return userWeeklyGift.CanClaimGift(index); }
  static bool CanClaimGiftWeeklyGift() { return userWeeklyGift.CanClaimGiftWeeklyGift(); }
  static void ClaimGiftDayInWeek(int index);
  static void UpdateDayNumber();

  // Today's boxes.
  static void LoadDailyGift();
  static void SaveDailyGift();
  static bool IsFirstOpenGift() { return dailyGiftData.OpenedBoxes() > 0; }
  static bool IsUnlockAllBox() { return dailyGiftData.OpenedBoxes() == DailyGiftData::kBoxes; }
  static void ClaimGiftDay(int index);
  static void ResetDailyGift();

 private:
  void OnFirstActive() override;
  void OnFrame() override {
    if (_newDay.Due()) CheckNewDay(RollOver);
  }

  static void RollOver();

  /// A new day is seen within a tenth of a second.
  WallClockPace _newDay{0.1};
};

}  // namespace roost
