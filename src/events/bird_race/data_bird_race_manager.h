#pragma once

#include <vector>

#include "events/bird_race/user_data_bird_race.h"
#include "events/reward_vip_pass.h"
#include "platform/scene/component.h"

namespace roost {

/// One place band of the race's chests, 1-based and inclusive.
struct BullSeyeData {
  int min = 0;
  int max = 0;
  RewardVipPassList RewardBullSeye;

  JSON_MEMBERS(min, max, RewardBullSeye)
};

/// The chests of the race, by place, from tables/bird_race.json.
struct BullSeyeDataSO {
  std::vector<BullSeyeData> lstData;

  static const BullSeyeDataSO& Instance();
  /// The chest of a 0-based place: the first band whose end reaches it. Null beyond the last.
  const BullSeyeData* BandOf(int place) const;
  /// The bag picture of a 0-based place, 0 to 7, or -1 outside the board.
  static int BagOf(int place);

  JSON_MEMBERS(lstData)
};

/// Keeps the bird race's record and applies the changes that the race's popups announce. Each
/// change is saved at once, so a kill loses no win and starts no race over.
class DataBirdRaceManager : public Component {
 public:
  static constexpr char BIRD_RACE[] = "bird_race";
  /// Present while a race level is played.
  static constexpr char KEY_RACE_LEVEL_OPEN[] = "bird_race_level_open";
  /// What each step of the ladder scores.
  static constexpr int _streak[] = {1, 2, 4, 6, 10};

  static inline roost::UserDataBirdRace UserDataBirdRace;

  /// What a race win scores at the step that the race stands on: what the last one scored.
  static int GetCurrentStreak();
  /// What the next race win scores, at the step that it climbs to.
  static int GetNextStreak();
  static void FirstTryBirdRace(int value);
  /// The race is entered and runs, so that the level being played is a race level: a win climbs
  /// the ladder, and leaving it any way but by the paid play-on sends the streak back to the start.
  static bool IsRacing();
  /// Marks the chest opened, empties the score and leaves the race, for the next press of the
  /// home button to start a new one. All in the frame of the call, whose writes commit together.
  static void CloseRace();
  /// Notes that a race level is being played, so that closing the game in it ends the streak as
  /// any other way out but the paid play-on does; the next start sees the note.
  static void EnterRaceLevel();
  /// The race level is won or its streak has ended: closing the game no longer costs anything.
  static void LeaveRaceLevel();
  /// Scores a won level for the race, when it counts: climbs the ladder and adds the points, in
  /// the frame of the win, so that a kill before the race's win popup loses none of them. The
  /// popup only shows `WonPoints`.
  static void ScoreWin();
  /// The points of the win that waits for the race's win popup in this run; 0 when none does.
  static inline int WonPoints = 0;
  static void Save();
  /// A fresh race, ending next Monday.
  static void ResetData();
  /// Asks the backend where the player stands among the race's players, and keeps the place, as
  /// the board does. Only while a race that the player has scored in runs: the backend starts a
  /// new board when it ends. A request that fails keeps the place last found.
  static void FindMyPlace();

 private:
  void OnCreate() override;

  static void Init();
};

}  // namespace roost
