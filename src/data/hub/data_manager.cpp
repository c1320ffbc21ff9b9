/*
 * Subscribes to the worm and shard events on creation, loads the saved records when first active,
 * and turns each such event into a change of the loot record followed by a save. The level tables
 * take a path of their own: reading starts on creation, the result is taken a frame after first
 * activation, and reading is stopped on destruction. Questions about levels go straight to
 * `NewLevelData`.
 */
#include "data/hub/data_manager.h"

#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "framework/action_event.h"
#include "home/collection/bird_skin_manager.h"
#include "home/story/plumora_data_so.h"
#include "level/tables/new_level_data.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

constexpr int kStartingPerks = 3;
constexpr int kLevelsWithoutShards = 2;

// Used when no loot is stored: an entry of 0 for each bird colour, and a stock of 3 for each of
// three perks.
UserDataLoot NewPlayerLoot() {
  UserDataLoot loot;
  for (int colour = 0; colour < static_cast<int>(BirdType::Count); ++colour) {
    loot.AddDataSharBirds(static_cast<BirdType>(colour), 0);
  }
  using enum BOOSTERSTREAK;
  for (const BOOSTERSTREAK perk : {SuperMove, BranchOne, BranchTwo}) {
    loot.boosterStreaks[perk] = kStartingPerks;
  }
  return loot;
}

std::vector<int> StoryUnlockLevels() {
  std::vector<int> levels;
  for (const StoryData& page : PlumoraDataSO::Instance().storyData)
    levels.push_back(page.levelUnlock);
  return levels;
}

}  // namespace

ROOST_COMPONENT(DataManager);

void DataManager::OnCreate() {
  // The first frame, the loading screen's, has no need of them.
  NewLevelData::StartReading();
  ActionEvent::OnUpdateWorm.Subscribe(this, UpdateWorm);
  ActionEvent::OnUpdateShardBird.Subscribe(this, UpdateShardBird);
  ActionEvent::OnResetWorm.Subscribe(this, ResetWorm);
}

void DataManager::OnFirstActive() {
  LoadDataTutorial();
  LoadUserDataLoot();
  // The length of the story table sets how many pages a new record gets flags for.
  LoadColorIntro(static_cast<int>(StoryUnlockLevels().size()));
  Run(TakeLevelTables());
}

Steps DataManager::TakeLevelTables() {
  // On the same frame in every run, so that a replayed run stays the same.
  co_await NextFrame();
  NewLevelData::TakeReading();
}

void DataManager::OnDestroy() { NewLevelData::StopReading(); }

Live& DataManager::Live() { return Live::Instance(); }

void DataManager::SaveUserDataLoot() { SaveRecord(Const::KEY_DATA_LOOT, userDataLoot); }

void DataManager::LoadUserDataLoot() {
  userDataLoot = LoadOrCreateRecord(Const::KEY_DATA_LOOT, NewPlayerLoot());
  // A negative count in the stored record becomes 0 here.
  userDataLoot.Worms = std::max(userDataLoot.Worms, 0);
}

void DataManager::UpdateShardBird(BirdType type, int amount) {
  userDataLoot.UpdateShardBird(type, amount);
  SaveUserDataLoot();
}

void DataManager::UpdateWorm(int amount) {
  userDataLoot.UpdateWorm(amount);
  SaveUserDataLoot();
}

void DataManager::ResetWorm(int worms, int barSize) {
  userDataLoot.ResetWorm(worms, barSize);
  SaveUserDataLoot();
}

void DataManager::UpdateDataBoosterStreak(BOOSTERSTREAK perk, int amount) {
  userDataLoot.UpdateDataBoosterStreak(perk, amount);
  SaveUserDataLoot();
}

// With a highest level of 12, 3 shards held and 2 counted for unlocked skins, this gives 12 - 2 -
// 3 - 2 = 5. A negative result reads 0.
int DataManager::GetBirdShardsDefault() {
  std::int64_t shards = PlayerData::HighestLevel.Get() - kLevelsWithoutShards;
  // `GetSharsBird` reads a negative count as 0, so such an entry can't raise the balance. The
  // 64-bit total keeps large counts from overflowing before the cast.
  for (const auto& [type, count] : userDataLoot.ShardBirds) shards -= GetSharsBird(type);
  shards -= BirdSkinManager::GetSumShardsSkinUnlocked();
  return std::max(SaturatingCast<int>(shards), 0);
}

bool DataManager::CanShowNotice() { return HasUnreadPage(StoryUnlockLevels()); }

const std::vector<Level>& DataManager::GetListLevel() { return NewLevelData::getListLevel(); }

const std::vector<Level>& DataManager::GetListChallengingLevel() {
  return NewLevelData::getListChallengingLevel();
}

const Level* DataManager::GetLevel(int id) { return NewLevelData::getLevel(id); }

const Level* DataManager::GetChallengingLevel() { return NewLevelData::GetChallengingLevel(); }

TAGLEVEL DataManager::GetLevelDifficultyTag(int levelIndex) {
  return NewLevelData::GetLevelDifficultyTag(levelIndex);
}

}  // namespace roost
