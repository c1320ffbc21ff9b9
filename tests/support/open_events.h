#pragma once

// Saves in which every live event, gift and bonus game stands open at once, for the tests that
// play and break the whole game. A new event adds one line to `kOpenEvents`.

#include "data/config/game_config.h"
#include "data/config/preference_keys.h"
#include "data/hub/user_tutorial_data.h"
#include "data/player/player_data.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "events/daily_service.h"
#include "events/gifts/gifts_manager.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "framework/helpers/function_common.h"
#include "platform/core/date_time.h"
#include "platform/storage/stored_record.h"

namespace roost {

/// A Wednesday in the Christmas season, so that the seasonal packs and candy are on sale, five days
/// before the bird race of `kOpenEvents` ends.
inline constexpr char kSeasonNow[] = "2023-12-20T10:00:00";

struct OpenEvent {
  const char* name;
  /// Prepares the save before the first frame, on the clock of `kSeasonNow`.
  void (*open)();
};

inline const OpenEvent kOpenEvents[] = {
    {"the bird race, entered and under way",
     [] {
       SaveRecord(DataBirdRaceManager::BIRD_RACE,
                  UserDataBirdRace{.DartsLevels = 6,
                                   .ProcessSeyes = 3,
                                   .isShowPopup = false,
                                   .isCheckClickPlay = true,
                                   .MyPlace = 4,
                                   ._endTime = DateTime(2023, 12, 25),
                                   ._startTime = DateTime(2023, 12, 18)});
     }},
    {"the lucky wheel, a spin earned and tickets for more",
     [] {
       LuckyWheelDataManager::LuckyWheelCurrentAmount.Set(25);
       PlayerData::AdTicket.Set(3);
     }},
    {"the daily gift and the weekly calendar, on a new day",
     [] { GiftsManager::nextDay.Set(DateTime(2023, 12, 19)); }},
    {"the collection, opened, with coins for a spin and shards",
     [] {
       GameConfig::MyBirdOpened.Set(true);
       PlayerData::TotalCoin.Set(5000);
       PlayerData::SetBirdShards(120);
       PlayerData::ShardToken.Set(90);
     }},
    {"Christmas, with candy for a skin", [] { PlayerData::CandyChristMas.Set(400); }},
    {"the bonus games, a chance to play", [] { PlayerData::IsLevelBonus.Set(true); }},
    {"the three live events, announced",
     [] {
       SaveRecord(Const::KEY_SAVE_TUTORIAL, UserTutorialData{.isUnlockBirdRace = true,
                                                             .isUnlockSkyWard = true,
                                                             .isUnlockGoldenPass = true});
     }},
    {"the golden pass, started and bought, with eggs to pour",
     [] {
       SaveRecord(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
                  UserDataGoldenPass{.isActiveVip = true,
                                     .isStarted = true,
                                     .ProcessCurrentPass = 3,
                                     .ProcessEggCurrent = 2,
                                     .EggNumber = 5,
                                     .EndTime = DateTime(2023, 12, 31, 23, 59, 59)});
     }},
    {"the balloon race, part way up with wins still to climb",
     [] {
       SaveRecord(DataBalloonRaceManager::KEY_DATA_BALLOON,
                  UserDataBalloonRace{.CurrentValueWinStreak = 5,
                                      .TempValueWinStreak = 2,
                                      .MilestoneWinStreak = 2,
                                      .EndTime = DateTime(2023, 12, 25)});
     }},
    {"save-the-birds, its chest a few birds short",
     [] {
       DailyService::kEndOfSaveBird.Set(FunctionCommon::EndOfDay(DateTime::Now()));
       EventSaveBirdDataManager::SaveBirdTargetType.Set(0);
       EventSaveBirdDataManager::SaveBirdTargetAmount.Set(50);
       EventSaveBirdDataManager::SaveBirdCurrentAmount.Set(46);
     }},
};

/// A save at `level`, past the first tutorial, with every event of `kOpenEvents` open. The quest
/// book needs no more than the level: a new day brings its tasks afresh.
inline void OpenEverything(int level) {
  PlayerData::HighestLevel.Set(level);
  PlayerData::IsTutorialTaskShown.Set(true);
  for (const OpenEvent& event : kOpenEvents) event.open();
}

}  // namespace roost
