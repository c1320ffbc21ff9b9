#pragma once

// The enums and small records that several subsystems share. Their numbers are stored and their
// names are sent, so neither may change.

namespace roost {

enum class SCENE { LOADING, HOME, GAME_PLAY };

enum class MODEGAME {
  NONE,
  CLASSIC,
  Move_Limit,
  Time_Limit,
  HIDDEN_BIRD,
  BONUS_MODE,
  QUEST_HIDDEN,
  QUEST_TIME,
  QUEST_MOVE,
  CHALLENGE,
};

enum class LIMITMODE { NONE, TIME, MOVE };

/// How hard a level is.
enum class TAGLEVEL { EASY, NORMAL, HARD, SUPERHARD, INSANCE, NONE };

/// The home panel that is open.
enum class POPUP { NONE, AREA, MYBIRD, HOME, QUEST, LEADERBOARD, BUILDING_TASK };

/// The tabs of the home screen's bottom bar.
enum class ButtonType { Building, Collection, Play, Quest, Rank };

enum class StateGame { NONE, WIN, LOSE, PLAYING, PAUSE, NEXT_WAVE };

enum class BirdType {
  Red,
  Indigo,
  Green,
  Orange,
  Blue,
  Yellow,
  Cyan,
  Violet,
  White,
  Pink,
  Cream,
  Brown,
  /// No colour.
  Count,
  /// A bird still in its egg.
  None,
};

enum class BranchType { DEFAULT, LOCK, BOOSTER };

enum class LoseType { GameOver, OutOfMove, OutOfTime };

/// `RuleBreaker` is the hint.
enum class BoosterType { RuleBreaker, Branch, Undo, Replay, ExtraTime };

enum class BOOSTERSTREAK { SuperMove, BranchOne, BranchTwo, ProcessOne, ProcessTwo, ProcessThree };

enum class REWARDGAINTYPE {
  Coins,
  Undo,
  RuleBreaker,
  Full_Branch,
  Infinity_Life,
  Shard,
  Life,
  Star,
  Max_Life,
  Candy,
  Ham,
  MyBird,
  BirdVictor,
  BirdFlick,
  BirdBilly,
  LiveNumber,
  LiveTime,
  LiveInfinite,
  ShardToken,
  SkinCrown,
  AdTicket,
  NewBirdSkin,
};

/// The home event icon that receives a value.
enum class REWARDEVENT { Golden_Pass, Bird_Race, Baloon_Race, SkinChest };

enum class GoldenPassType { Free, Vip, Level };

/// A reward that waits to be paid on the home screen.
struct LevelReward {
  REWARDGAINTYPE type = REWARDGAINTYPE::Coins;
  int value = 0;
};

/// Event progress that waits to be shown on the home screen.
struct EventReward {
  REWARDEVENT type = REWARDEVENT::Golden_Pass;
  int value = 0;
};

}  // namespace roost
