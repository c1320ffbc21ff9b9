/*
 * Changes and queries the gift records in memory only, so a caller that wants a change kept has to
 * save it.
 */
#include "events/gifts/gift_records.h"

#include "platform/core/log.h"

namespace roost {

ClaimMarks Unclaimed(int first, int count) {
  ClaimMarks marks;
  for (int number = first; number < first + count; ++number) marks[number] = false;
  return marks;
}

bool IsClaimed(const ClaimMarks& marks, int number) {
  const auto found = marks.find(number);
  return found != marks.end() && found->second;
}

void UserProcessGiftTwoDay::UpdateProcess() {
  TotalDay = SaturatingAdd(TotalDay, 1);
  ValueCurrent = SaturatingAdd(ValueCurrent, 1);
}

bool UserProcessGiftTwoDay::CanClaimGiftBox() const {
  for (int box = 1; box <= kBoxes; ++box) {
    // With CountDay 0 the boxes fall due on days 2, 4, 6, 8 and 10, so on day 5 boxes 1 and 2 can
    // be claimed. With CountDay 10, box 1 falls due on day 12.
    if (!IsOpenGift(box) && SaturatingAdd(CountDay, kDaysPerBox * box) <= TotalDay) return true;
  }
  return false;
}

bool UserWeeklyGiftData::CanClaimGiftWeeklyGift() const {
  for (int day = 0; day < kDays; ++day) {
    // Negated because CanClaimGift is true for a day that is taken or ahead.
    if (!CanClaimGift(day)) return true;
  }
  return false;
}

void UserWeeklyGiftData::UpdateDayNumber() {
  DayNumber = SaturatingAdd(DayNumber, 1);
  CheckDayNumber();
}

void UserWeeklyGiftData::CheckDayNumber() {
  // After day 6 the count reaches 7, returns to 0 and clears the week's marks.
  if (DayNumber >= 0 && DayNumber < kDays) return;
  DayNumber = 0;
  ResetWeeklyGift();
  Log::Error("reset weekly gift");
}

int DailyGiftData::OpenedBoxes() const {
  int opened = 0;
  for (int box = 0; box < kBoxes; ++box) opened += IsClaimed(dataGift, box);
  return opened;
}

}  // namespace roost
