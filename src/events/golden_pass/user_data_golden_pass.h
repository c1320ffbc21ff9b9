#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/game_types.h"
#include "platform/core/date_time.h"
#include "platform/core/json_record.h"

namespace roost {

/// The stored state of the month's golden pass. The plain changes work in memory only; the
/// manager saves after each.
struct UserDataGoldenPass {
  /// By tier: whether its free cell and its VIP cell have been claimed.
  std::map<int, std::vector<bool>> Datas;
  bool isActiveVip = false;
  /// Eggs count only once the player has started the pass.
  bool isStarted = false;
  /// The tier being filled. Row 0 is complete from the start.
  int ProcessCurrentPass = 1;
  /// Eggs in the current tier's bar.
  int ProcessEggCurrent = 0;
  /// Eggs won and not yet poured into the bars.
  int EggNumber = 0;
  DateTime EndTime;

  /// Only when the tier has no entry yet.
  void AddDatas(int key, std::vector<bool> list);
  /// The claim marks of a tier: [free, VIP], both false when the tier has none.
  std::array<bool, 2> GetDatas(int key) const;
  /// Marks one cell of a tier claimed; a level cell is never stored.
  void SetClaimed(int key, GoldenPassType type);
  /// 00:00 on the first day of next month.
  void SetEndTime();
  /// Strictly after the end.
  bool IsOverTime() const;
  bool IsUnLockFullPass(int value) const { return ProcessCurrentPass >= value && isActiveVip; }

  void UpdateProcessCurrentPass(int value) { ProcessCurrentPass += value; }
  void UpdateProcessEggCurrent(int value) { ProcessEggCurrent += value; }
  void ResetProcessEggCurrent() { ProcessEggCurrent = 0; }
  void UpdateEggNumber(int value) {
    if (isStarted) EggNumber += value;
  }

  JSON_MEMBERS(Datas, isActiveVip, isStarted, ProcessCurrentPass, ProcessEggCurrent, EggNumber,
               EndTime)
};

/// The first instant of the month after the one of `now`.
DateTime FirstOfNextMonth(DateTime now);

}  // namespace roost
