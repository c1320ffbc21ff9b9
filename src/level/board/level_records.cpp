/*
 * Books what happens in a level into the player's records: boosters spent, event birds rescued,
 * wins and losses. A win first updates the totals, then moves the player on, and then queues the
 * rewards, in that order because the rewards read what the step before has set. The save-the-birds
 * fields are filled in the `GameManager` during the level and read back at the win. Two constant
 * tables give the details of boosters and event birds, and their row numbers have to match the
 * types that index them. The functions keep no state of their own; it lives in the player's data
 * and in the `GameManager` passed in.
 */
#include "level/board/level_records.h"

#include <array>
#include <optional>

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "economy/balances/live.h"
#include "economy/rewards/reward_gain.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "level/boosters/booster_manager.h"
#include "level/win/popup_win.h"
#include "services/analytics/global_event_manager.h"

namespace roost::LevelRecords {
namespace {

constexpr int kWinIQ = 5;
/// The most moves that earn "Master of Calculation".
constexpr int kFewMoves = 30;
/// Reaching this level brings the player's first bird of their own.
constexpr int kFirstBirdLevel = 3;

// What spending one booster touches. `SpendBooster` uses the `BoosterType` value as the row
// number, so the rows below must follow the order of that enum.
struct BoosterUse {
  StoredInt stock;
  BoosterLocation location;
  const char* quest;
  const char* achievement;
};

/// By `BoosterType`.
constexpr std::array kBoosterUses{
    BoosterUse{PlayerData::HintNumber, BoosterLocation::UseRuleBreaker, "UseHint",
               "Using Help: Hints"},
    BoosterUse{PlayerData::BranchNumber, BoosterLocation::UseBranch, "UseBranch",
               "Using Help: More Branch"},
    BoosterUse{PlayerData::RedoNumber, BoosterLocation::UseUndo, "UseUndo", "Using Help: Back"},
};

// The name is what `CountRescue` searches for, and the row's position is the target type, so
// reordering the rows changes which bird an event pays out.
struct EventBird {
  std::string_view name;
  REWARDGAINTYPE reward;
};

/// By the save-the-birds event's target type.
constexpr std::array kEventBirds{
    EventBird{"Victor", REWARDGAINTYPE::BirdVictor},
    EventBird{"Flick", REWARDGAINTYPE::BirdFlick},
    EventBird{"Billy", REWARDGAINTYPE::BirdBilly},
};

/// The bird that the event asks for; none while no event runs.
std::optional<int> EventTarget() {
  const int type = EventSaveBirdDataManager::SaveBirdTargetType.Get();
  if (type == EventSaveBirdDataManager::kNone) return std::nullopt;
  return type;
}

void QueueReward(LevelReward reward) { RewardGain::AddRewardCollect(reward); }

// Moves the player to the next level and settles the attempts. Three attempts are set back to 0
// and skip the second test; exactly 1 passes it and marks the win as a first try. At the end of
// the level list `HighestLevel` stays where it is.
void Advance(GameManager& game) {
  if (PlayerData::HighestLevel.Get() < std::ssize(DataManager::GetListLevel())) {
    if (!GameManager::IsChallengeMode()) {
      PlayerData::HighestLevel.Add(1);
      PlayerData::HighlesLevelWeekly.Add(1);
      PlayerData::ProcessCurrentValue.Add(1);
    }
    if (PlayerData::TotalAttempt.Get() > 1) PlayerData::TotalAttempt.Set(0);
  }
  if (PlayerData::TotalAttempt.Get() == 1) {
    game.WinAtFirstTry = true;
    PlayerData::TotalFirstWin.Add(1);
    PlayerData::TotalAttempt.Set(0);
  }
}

void HandleWinReward(const GameManager& game) {
  QueueReward({REWARDGAINTYPE::Star, 1});
  PopupWin::OweWinnings();
  // `Advance` has already raised the level, so this matches right after level 2 is won.
  if (PlayerData::HighestLevel.Get() == kFirstBirdLevel) QueueReward({REWARDGAINTYPE::MyBird, 1});

  // The rescue pays only for a level won at the first try with at least one event bird completed.
  if (AppConfig::UnlockEventSaveBird() && game.WinAtFirstTry && game.EventSaveBirdCount > 0) {
    ActionEvent::OnUpdateSaveBirdProgress(game.EventSaveBirdCount);
    if (!EventSaveBirdDataManager::SaveBirdClaimed.Get()) {
      // A count above 0 means that `CountRescue` has also set the type, so the index is no longer
      // its default of -1.
      QueueReward({kEventBirds.at(game.EventSaveBirdTargetType).reward, game.EventSaveBirdCount});
    }
  }
  if (AppConfig::UnlockLuckyWheel()) {
    // Passes a new total and not an increase: the progress from the start of the level plus one,
    // held at the largest int.
    LuckyWheelConst::OnLuckyWheelItemEarned(SaturatingAdd(game.TempLuckyWheelAmount, 1));
  }
  // In the frame that counts the win, rather than when the win popup opens, so that no kill can
  // fall between the two.
  ActionEvent::OnGetPrecessBaloonRace(1, false);
  ActionEvent::OnRewardChristMas();
  ActionEvent::OnGetRewardGoldenPass();
}

}  // namespace

void SpendBooster(BoosterType booster) {
  const BoosterUse& use = kBoosterUses.at(static_cast<std::size_t>(booster));
  GlobalEventManager::Instance().UpdateBoosterParams(1, use.location);
  PlayerData::CountTotalBoosterSpend.Add(1);
  use.stock.Add(-1);
  // After the stock has been lowered, so that the buttons on screen can show the new amount.
  if (auto* boosters = BoosterManager::Find()) boosters->UpdateAllBoostersAmount();
  ActionEvent::OnUpdateQuest(use.quest, 1);
  ActionEvent::OnUpdateAchiviement(use.achievement, 1);
}

// Goes through every wave and keeps duplicates, so a target bird that is dealt 8 times is listed 8
// times. With no event running the target is empty, equals no id, and the list stays empty.
void FindEventBirds(GameManager& game) {
  game.EventBirds.clear();
  for (const DataLevelGen& wave : game.level.datas) {
    std::ranges::copy_if(wave.Datas, std::back_inserter(game.EventBirds),
                         [](int id) { return id >= 0 && id == EventTarget(); });
  }
  game.InEventSaveBird = !game.EventBirds.empty();
}

void CountRescue(GameManager& game, std::string_view birdName, int birds) {
  const auto bird = std::ranges::find(kEventBirds, birdName, &EventBird::name);
  const int type = static_cast<int>(bird - kEventBirds.begin());
  // A name that is not in the table stops at the first test. With no event the target is empty and
  // differs from every type, so nothing is counted then either.
  if (bird == kEventBirds.end() || type != EventTarget()) return;
  // Adds up over the level, so two completed branches of 4 target birds make 8.
  game.EventSaveBirdCount += birds;
  game.EventSaveBirdTargetType = type;
}

void CountWin(GameManager& game) {
  PlayerData::UpdateIQ(kWinIQ);
  UserData::AddWin(true);
  PlayerData::TotalWin.Add(1);
  PlayerData::GameWinStreak.Add(1);
  PlayerData::GameLoseStreak.Set(0);
  if (Live& live = DataManager::Live(); !live.IsInfinityLive()) live.UpdateNumLive(1);
  // Has to come before `HandleWinReward`, which reads the raised `HighestLevel` and
  // `WinAtFirstTry`.
  Advance(game);

  ActionEvent::OnUpdateQuest("CompleteLevel", 1);
  ActionEvent::OnUpdateAchiviement("Conqueror", 1);
  ActionEvent::OnUpdateProcessWithConditionsAchiviement("Master of Calculation", 1,
                                                        game.Moved() <= kFewMoves);
  ActionEvent::OnUpdateProcessWithConditionsAchiviement("Self-Reliance", 1,
                                                        game.IsDontUseBooster());
  HandleWinReward(game);
}

// Runs when the loss is entered, before the offer to play on. A player who accepts and then wins
// has both a loss and a win on record.
void CountLoss() {
  UserData::AddLose(true);
  PlayerData::TotalLose.Add(1);
}

}  // namespace roost::LevelRecords
