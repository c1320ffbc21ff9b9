#pragma once

#include <map>
#include <vector>

#include "platform/core/json_record.h"

// The three gift records. They know nothing of saving, and a box or day that one lacks is
// unclaimed.

namespace roost {

/// By the number of a box or a day, whether it has been claimed.
using ClaimMarks = std::map<int, bool>;

/// `count` marks from the number `first`, none of them claimed.
ClaimMarks Unclaimed(int first, int count);
bool IsClaimed(const ClaimMarks& marks, int number);

/// The boxes of the ten-day cycle, numbered from 1: one opens every second day.
struct UserProcessGiftTwoDay {
  static constexpr int kBoxes = 5;
  static constexpr int kDaysPerBox = 2;

  ClaimMarks ProcessData = Unclaimed(1, kBoxes);
  /// The day, from 1: since the record was made, and within this cycle.
  int TotalDay = 1;
  int ValueCurrent = 1;
  /// As values of `TotalDay`: the day of this cycle's last box, and the day before the cycle.
  int MaxProcess = 1;
  int CountDay = 0;

  bool IsOpenGift(int index) const { return IsClaimed(ProcessData, index); }
  void OpenGiftBox(int index) { ProcessData[index] = true; }
  void ResetProcess() { ProcessData = Unclaimed(1, kBoxes); }
  /// Counts a new day.
  void UpdateProcess();
  void UpdateMaxProcess(int value) { MaxProcess = value; }
  /// Makes today the first day of the cycle.
  void UpdateCountDay() { CountDay = SaturatingSubtract(TotalDay, 1); }
  bool CanClaimGiftBox() const;

  JSON_MEMBERS(ProcessData, TotalDay, ValueCurrent, MaxProcess, CountDay)
};

/// The weekly calendar, its days numbered from 0. A missed day can be claimed until the week wraps.
struct UserWeeklyGiftData {
  static constexpr int kDays = 7;

  ClaimMarks WeeklyGiftDatas = Unclaimed(0, kDays);
  /// Today.
  int DayNumber = 0;

  bool IsClaimGifDay(int index) const { return IsClaimed(WeeklyGiftDatas, index); }
  void ClaimGiftDay(int index) { WeeklyGiftDatas[index] = true; }
  /// Despite its name, true when the day can NOT be claimed: it is taken, or still ahead.
  bool CanClaimGift(int index) const { return IsClaimGifDay(index) || DayNumber < index; }
  bool CanClaimGiftWeeklyGift() const;
  bool CheckRecivedGiftCurrenDay() const { return IsClaimGifDay(DayNumber); }
  /// Counts a new day.
  void UpdateDayNumber();
  /// Begins a new week if today lies outside this one.
  void CheckDayNumber();
  void ResetWeeklyGift() { WeeklyGiftDatas = Unclaimed(0, kDays); }

  JSON_MEMBERS(WeeklyGiftDatas, DayNumber)
};

/// Today's boxes, numbered from 0.
struct DailyGiftData {
  static constexpr int kBoxes = 3;

  ClaimMarks dataGift = Unclaimed(0, kBoxes);
  /// Each `GiftType` once, in any order. A box holds the one at its index.
  std::vector<int> GiftNumbers{0, 1, 2, 3};

  bool IsOpened(int box) const { return IsClaimed(dataGift, box); }
  int OpenedBoxes() const;

  JSON_MEMBERS(dataGift, GiftNumbers)
};

}  // namespace roost
