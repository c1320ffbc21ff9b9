#pragma once

#include "data/hub/story_intro_store.h"
#include "data/hub/super_streak_store.h"
#include "data/hub/tutorial_store.h"
#include "data/hub/user_data_loot.h"
#include "framework/singleton.h"

namespace roost {

class Live;
struct Level;

/// Keeps three small records: tutorials, loot and story pages. Each holds its defaults until the
/// component is first active, and is stored whole after every change.
class DataManager : public SingletonComponent<DataManager>,
                    public TutorialStore,
                    public StoryIntroStore,
                    public SuperStreakStore {
 public:
  static inline UserDataLoot userDataLoot;

  /// True from the completion of an area until the next one opens. Not saved.
  static inline bool IsShowingBuilding = false;

  /// The player's lives.
  static roost::Live& Live();

  static void SaveUserDataLoot();
  /// Stores a new player's record when there is none.
  static void LoadUserDataLoot();

  static void AddDataSharBirds(BirdType type, int shards) {
    userDataLoot.AddDataSharBirds(type, shards);
  }
  static int GetSharsBird(BirdType type) { return userDataLoot.GetSharsBird(type); }
  static void UpdateShardBird(BirdType type, int amount);
  static void UpdateWorm(int amount);
  static void ResetWorm(int worms, int barSize);
  static void UpdateDataBoosterStreak(BOOSTERSTREAK perk, int amount);

  /// The shard balance of a player who has none stored: one a level, less those accounted for.
  static int GetBirdShardsDefault();

  /// Whether a story page that the player has reached is still unread.
  static bool CanShowNotice();

  /// The level tables, read when the component is created: see `NewLevelData`. A record is null
  /// when its table is empty.
  static const std::vector<Level>& GetListLevel();
  static const std::vector<Level>& GetListChallengingLevel();
  static const Level* GetLevel(int id);
  static const Level* GetChallengingLevel();
  static TAGLEVEL GetLevelDifficultyTag(int levelIndex);

 protected:
  void OnCreate() override;
  void OnFirstActive() override;
  void OnDestroy() override;

 private:
  Steps TakeLevelTables();
};

}  // namespace roost
