#pragma once

#include "data/player/cloud_restore.h"
#include "data/player/player_counters.h"
#include "data/player/player_flags.h"
#include "framework/singleton.h"

namespace roost {

/// The player's state, each value under its own key of the preference store:
///
///     if (PlayerData::HintNumber.Get() > 0) PlayerData::HintNumber.Add(-1);
///
/// No count goes below 0 or overflows. Everything is static; the component only mends the highest
/// level, loads the shard balance and runs the weekly reset at start-up.
class PlayerData : public SingletonComponent<PlayerData>,
                   public PlayerCounters,
                   public PlayerFlags,
                   public CloudRestore {
  static int InitialCoin();
  static int CurrentChestIndex();
  static bool IsChestIndex(int index);
  static void OnHighestLevelSet();
  static void OnTotalFirstWinSet();
  static void OnTotalCoinSet();
  static void OnAdTicketSet();
  static void OnChestProgressSet();

 public:
  /// Far beyond play, and low enough that arithmetic on a level cannot overflow.
  static constexpr int kLastLevel = 1'000'000;
  static constexpr int kLongestSuperStreak = 3;
  static constexpr int kMostChestsCounted = 10;
  static constexpr int kBonusGames = 3;

  /// Claims a day: of each offer paid for by a video, and of the big-effort gift.
  static constexpr int MaxAds = 5;
  static constexpr int MaxBigEffort = 1;

  /// The level played next.
  static constexpr StoredInt HighestLevel{.key = Const::KEY_HIGHEST_LEVEL,
                                          .absent = 1,
                                          .min = 1,
                                          .max = kLastLevel,
                                          .afterSet = OnHighestLevelSet};
  static constexpr StoredInt CurrentLevel{Const::KEY_CURRENT_LV};
  static constexpr StoredInt CurrentState{Const::KEY_CURRENT_STATE};
  /// Attempts at the current level.
  static constexpr StoredInt TotalAttempt{Const::COUNT_TOTAL_ATTEMPT};
  /// Levels won at the first attempt.
  static constexpr StoredInt TotalFirstWin{.key = Const::KEY_TOTAL_FIRST_WIN,
                                           .afterSet = OnTotalFirstWinSet};
  static constexpr StoredInt GameWinStreak{Const::KEY_GAME_WIN_STREAK};
  static constexpr StoredInt GameLoseStreak{Const::KEY_GAME_LOSE_STREAK};
  /// The super streak.
  static constexpr StoredInt NumberOfConsecutiveWins{
      .key = Const::KEY_NUMBER_CONSECUTIVE_WINS,
      .max = kLongestSuperStreak,
      .accepts = [](int wins) { return wins <= kLongestSuperStreak; }};

  static constexpr StoredInt IQ{Const::KEY_IQ, 90};
  static constexpr StoredInt TotalScore{Const::KEY_TOTAL_SCORE};
  /// The score and the levels gained since Monday.
  static constexpr StoredInt WeeklyScore{Const::KEY_WEEKLY_SCORE};
  static constexpr StoredInt HighlesLevelWeekly{Const::KEY_HIGLEST_LEVEL_WEEKLY};

  // Balances.
  static constexpr StoredInt TotalCoin{
      .key = Const::KEY_TOTAL_COIN, .computeAbsent = InitialCoin, .afterSet = OnTotalCoinSet};
  static constexpr StoredInt AdTicket{.key = Const::KEY_AD_TICKET, .afterSet = OnAdTicketSet};
  static constexpr StoredInt Stars{Const::KEY_STARS, 2};
  static constexpr StoredInt ShardToken{Const::KEY_SHARD_TOKEN};
  static constexpr StoredInt Crown{Const::KEY_CROWN};
  static constexpr StoredInt CandyChristMas{Const::CANDY_CHRISTMAS};
  /// In memory: only `SetBirdShards` and `UpdateBirdShards` store it.
  static inline int BirdShards = 0;

  // Boosters in stock. "Redo" is the undo.
  static constexpr StoredInt RedoNumber{Const::REDO_NUMBER};
  static constexpr StoredInt HintNumber{Const::HINT_NUMBER};
  static constexpr StoredInt BranchNumber{Const::BRANCH_NUMBER};
  /// A booster was used in this level. Not saved.
  static inline bool BoosterUsage = false;

  /// Rolls of the skin spin: those paid for so far, and free ones in hand.
  static constexpr StoredInt GachaSkinBirdFirstTime{Const::KEY_GACHA_SKIN_BIRD_FIRST_TIME};
  static constexpr StoredInt GachaSkinBirdFreeCount{Const::KEY_GACHA_SKIN_BIRD_FREE_COUNT};

  // Claims left today.
  static constexpr StoredInt AdsMoreLive{Const::KEY_ADS_MORELIVE, MaxAds};
  static constexpr StoredInt AdsFreeCoins{Const::KEY_ADS_FREECOINS, MaxAds};
  static constexpr StoredInt BigEffortTime{Const::KEY_BIG_EFFORT, MaxBigEffort};

  // The daily challenge.
  static constexpr StoredInt CurrentQuestLevelIndex{Const::KEY_CURRENT_QUEST_LEVEL_INDEX};
  static constexpr StoredInt TodayQuestHidden{Const::KEY_TODAY_QUEST_HIDDEN};
  static constexpr StoredInt TodayQuestTime{Const::KEY_TODAY_QUEST_TIME};
  static constexpr StoredInt TodayQuestMove{Const::KEY_TODAY_QUEST_MOVE};
  static constexpr StoredInt TodayQuestClear{Const::KEY_TODAY_QUEST_CLEAR};

  /// Progress towards the coin chest. Past level 20, setting it to 0 also earns a bonus game.
  static constexpr StoredInt ProcessCurrentValue{.key = Const::KEY_PROCESS_GIFT_CURRENT_VALUE,
                                                 .afterSet = OnChestProgressSet};
  /// The index of the chest's current target.
  static constexpr StoredInt ProcessValueMax{.key = Const::KEY_PROCESS_GIFT_VALUE_MAX,
                                             .accepts = IsChestIndex};
  static constexpr StoredInt NumberOpenGift{
      .key = Const::KEY_PROCESS_OPEN_GIFT,
      .max = kMostChestsCounted,
      .computeAbsent = CurrentChestIndex,
      .accepts = [](int chests) { return chests <= kMostChestsCounted; }};

  /// The next Play opens a bonus game, and which one.
  static constexpr StoredFlag IsLevelBonus{Const::KEY_IS_LEVEL_BONUS};
  static constexpr StoredInt IndexModeGame{
      .key = Const::KEY_INDEX_LEVEL_BONUS, .absent = 1, .min = 1, .max = kBonusGames};

  /// 0 is the light theme and 1 the dark.
  static constexpr StoredInt IdTheme{.key = Const::KEY_THEME_ID, .max = 1};
  static constexpr StoredText PlayerName{Const::PLAYER_NAME};
  static constexpr StoredText AvatarName{Const::AVATAR_NAME};

  static void UpdateIQ(int amount) { IQ.Add(amount); }
  static void UpdateRule(int amount) { HintNumber.Add(amount); }
  static void UpdateUndo(int amount) { RedoNumber.Add(amount); }
  static void UpdateBranch(int amount) { BranchNumber.Add(amount); }
  static void UpdateBirdShards(int amount);
  static void SetBirdShards(int balance);
  /// Does nothing out of season.
  static void UpdateCandyChristMas(int amount);
  /// Moves on to the next bonus game, round and round.
  static void UpdateIndexLevelMode() { IndexModeGame.Set(IndexModeGame.Get() % kBonusGames + 1); }
  /// Once true it stays true.
  static void SetIsHintedFirst(bool value);

  /// Each uses up `claims` of the day's allowance.
  static void LimitAdsFreeCoins(int claims);
  static void LimitAdsMoreLive(int claims);
  static void LimitBigEffortTime(int claims);
  static void ResetNumberAdsRewarded();
  static void ResetBigEffortTime() { BigEffortTime.Set(MaxBigEffort); }

  /// Calls `onNewWeek` if a Monday has begun since the last check.
  static void WeekyCheck(const Action& onNewWeek);
  /// Clears the weekly values a second from now, if that is due.
  void ResetStartWeek();

 protected:
  /// Mends a highest level that is not one, before anything is led by it.
  void OnCreate() override;
  void OnFirstActive() override;
};

}  // namespace roost
