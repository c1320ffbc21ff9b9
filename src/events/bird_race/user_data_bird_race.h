#pragma once

#include "platform/core/date_time.h"
#include "platform/core/json_record.h"

namespace roost {

/// The stored state of the weekly bird race. The plain setters change it in memory only; the
/// manager saves after each.
struct UserDataBirdRace {
  /// The score: the ladder values of the race's wins.
  int DartsLevels = 0;
  /// The step on the ladder, 0 to 5.
  int ProcessSeyes = 1;
  int FirstTry = 0;
  /// The home button opens the start popup, rather than the board.
  bool isShowPopup = true;
  /// Play was pressed on the start popup: wins count.
  bool isCheckClickPlay = false;
  /// This race's chest has been opened.
  bool isCheckReward = false;
  /// From 0, as the board gave it last; -1 until it has given one, which earns no chest.
  int MyPlace = -1;
  DateTime _endTime;
  DateTime _startTime;

  /// Ends the race at the next Monday's midnight, never today's.
  void SetTime();
  /// Strictly after the end.
  bool IsOverTime() const;
  /// Over, and its chest not opened yet.
  bool GetCheckEnd() const { return IsOverTime() && !isCheckReward; }

  void UpdateDartsLevels(int value) { DartsLevels += value; }
  void UpdateProcessSeye(int value) { ProcessSeyes += value; }
  void FirstTryBirdRace(int value) { FirstTry = value; }
  void SetCheckShowPopup(bool value) { isShowPopup = value; }
  void SetCheckClickPlay(bool value) { isCheckClickPlay = value; }
  void SetCheckReward(bool value) {
    isCheckReward = value;
    SetTime();
  }
  void GetMyPlace(int value) { MyPlace = value; }

  JSON_MEMBERS(DartsLevels, ProcessSeyes, FirstTry, isShowPopup, isCheckClickPlay, isCheckReward,
               MyPlace, _endTime, _startTime)
};

/// The next Monday at 00:00 after the day of `now`.
DateTime NextMonday(DateTime now);

}  // namespace roost
