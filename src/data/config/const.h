/*
 * Gives one shared spelling to the keys, names and levels that separate subsystems must agree on.
 * The text on the right is what gets looked up or matched, so a constant can be renamed freely,
 * whereas a changed text no longer finds what was saved or named under the old one. As `inline`
 * constants they are one object across the program, but they are still character arrays: `==`
 * between two of them compares addresses, so compare through `std::string_view`.
 */
#pragma once

#include "data/config/preference_keys.h"

/// The fixed names and numbers that the subsystems share.
namespace roost::Const {

// A player's data on the backend.
inline constexpr char KEY_LEVEL[] = "Level";
// The text differs from the constant's name here and in several places below, so search for both
// when tracing a key.
inline constexpr char KEY_COIN[] = "Total_Coin";
inline constexpr char KEY_TOTAL_SCORE_DATA[] = "Total_Score";
inline constexpr char KEY_BRANCH_NUMBER[] = "Branch_Number";
inline constexpr char KEY_HINT_NUMBER[] = "Hint_Number";
inline constexpr char KEY_BACK_NUMBER[] = "Back_Number";
// The four tutorial keys share a prefix but not a pattern: this one has no "is" in its text, the
// next three do.
inline constexpr char KEY_TUT_BACKED[] = "Tutorial_Backed";
inline constexpr char KEY_TUT_ADD_BRANCH[] = "Tutorial_isMoreBranch";
inline constexpr char KEY_TUT_HINT_FIRST[] = "Tutorial_isHintFirst";
inline constexpr char KEY_TUT_HINT_SECOND[] = "Tutorial_isHintSecond";

// Statistics on the backend.
inline constexpr char KEY_LEADER_BOARD_TOTAL[] = "Leader Board";
inline constexpr char KEY_LEADER_BOARD_WEEKLY[] = "Leader Board Weekly";
// Written "Leaderboard" in one word, unlike the two names above. The spelling is part of the name,
// so evening it out would address another statistic.
inline constexpr char KEY_LEADER_BOARD_HIGH_LEVEL[] = "Leaderboard High Level";
inline constexpr char KEY_LEADER_BOARD_HIGH_LEVEL_WEEKLY[] = "Leaderboard High Level Weekly";
// The constant is plural, its text singular.
inline constexpr char KEY_BULLSEYES[] = "Bullseye";

// Screens.
inline constexpr char SCENE_HOME[] = "Home";
inline constexpr char SCENE_GAME[] = "Game";
inline constexpr char SCENE_STORY[] = "Story";
inline constexpr char SCENE_BUILDING[] = "Building";
inline constexpr char SCENE_BONUS[] = "BonusMode";

// Seasonal skins.
inline constexpr char SKIN_MOON_FESTIVAL[] = "Skin_Trung_Thu";
// The skins' texts follow the pattern "Skin_" plus a name, save for the last, "Skin4", which has
// no underscore. Building a name from the prefix would miss it.
inline constexpr char SKIN_HALLOWEEN[] = "Skin_Halloween";
inline constexpr char SKIN_CHRISTMAS[] = "Skin_Christmas";
inline constexpr char SKIN_SPECIAL_4[] = "Skin4";

// Sound clips.
inline constexpr char SFX_TIME_TICKING[] = "time ticking";
// Clip names mix capitals, spaces and underscores, so take them from here instead of typing them
// by habit.
inline constexpr char SFX_LEVEL_COMPLETE[] = "Level complete";
inline constexpr char SFX_FIREWORK[] = "firework";
inline constexpr char SFX_BLING[] = "bling";
// The triple game plays this same clip through a literal of its own, so a new name has to be
// changed there as well.
inline constexpr char SFX_BIRD_FLY[] = "Bird Fly";
inline constexpr char SFX_BRANCH_EMPTY[] = "Press to empty branch";
inline constexpr char SFX_SPAWN_COIN[] = "Spawn Coin";
inline constexpr char SFX_DETACH_COIN[] = "Detach Coin";
inline constexpr char SFX_BONUS_BRANCH[] = "Bonus Branch";
inline constexpr char SFX_BANNER_IN[] = "Banner_in";
inline constexpr char SFX_BANNER_OUT[] = "Banner_out";
inline constexpr char SFX_LUCKY_SPIN[] = "Lucky Spin";
inline constexpr char SFX_CLAIM_GIFT[] = "PopupClaimGift";
inline constexpr char SFX_LIVING_ROOM_1[] = "LivingRoom_1";

// Texts.
inline constexpr char KEY_NO_INTERNET[] = "txt_no_internet";
// These are keys of texts, not the words a player reads.
inline constexpr char KEY_OVER_AD[] = "txt_over_ad";
// The constant sounds general, but its key speaks of the ranking; check the wording before using
// it for another failure.
inline constexpr char KEY_SOMETHING_WRONG[] = "txt_not_connect_ranking";
inline constexpr char KEY_LANG_LOGIN_REQUIRE[] = "txt_login_require";
inline constexpr char KEY_LANG_OUT_OF_MOVE[] = "txt_out_of_move";
inline constexpr char KEY_LANG_WIN_TO_EARN[] = "txt_win_to_earn";
inline constexpr char KEY_LANG_GET_SPECIAL_SKIN[] = "txt_get_special_skin";
inline constexpr char KEY_LANG_SPIN_MORE[] = "txt_spin_more";

// Kinds of daily task.
inline constexpr char QUEST_COMPLETE_LEVEL[] = "CompleteLevel";
// Note the capital L within "OnLineTime"; a comparison by exact text fails with "OnlineTime".
inline constexpr char QUEST_ONLINE_TIME[] = "OnLineTime";
inline constexpr char QUEST_USE_UNDO[] = "UseUndo";
inline constexpr char QUEST_USE_BRANCH[] = "UseBranch";
inline constexpr char QUEST_USE_HINT[] = "UseHint";
// The one kind of task whose text contains a space.
inline constexpr char QUEST_COMPLETE_SORT[] = "Complete Sort";
inline constexpr char QUEST_WATCH_ADS[] = "WatchAds";
inline constexpr char QUEST_RETRY_LEVEL[] = "RetryLevel";
inline constexpr char QUEST_MOVE_BIRD[] = "MoveBird";
inline constexpr char QUEST_COMPLETE_MISSION[] = "CompleteMission";

// Achievements.
inline constexpr char Conqueror[] = "Conqueror";
// In this group the constants are the texts themselves, with an underscore for each space, hyphen
// or colon. The way back is ambiguous: `Self_Reliance` stands for a hyphen and `Fast_and_Furious`
// for spaces, so a text can't be derived from its identifier.
inline constexpr char Fast_and_Furious[] = "Fast and Furious";
inline constexpr char Master_of_Calculation[] = "Master of Calculation";
inline constexpr char Self_Reliance[] = "Self-Reliance";
inline constexpr char Try_Hard[] = "Try Hard";
inline constexpr char Fashionista[] = "Fashionista";
inline constexpr char Migratory_Birds[] = "Migratory Birds";
inline constexpr char Homecoming_Birds[] = "Homecoming Birds";
inline constexpr char New_Friends[] = "New Friends";
inline constexpr char Un_Box[] = "Un Box";
inline constexpr char Login[] = "Login";
inline constexpr char Big_Earner[] = "Big Earner";
inline constexpr char Consistency_is_Key[] = "Consistency is Key";
inline constexpr char Addicted[] = "Addicted";
// Hints, extra branches and going back each have two achievements, one for finding the help and
// one for using it. The colon belongs to the text.
inline constexpr char Finding_Help_Hints[] = "Finding Help: Hints";
inline constexpr char Using_Help_Hints[] = "Using Help: Hints";
inline constexpr char Finding_Help_More_Branch[] = "Finding Help: More Branch";
inline constexpr char Using_Help_More_Branch[] = "Using Help: More Branch";
inline constexpr char Finding_Help_Back[] = "Finding Help: Back";
inline constexpr char Using_Help_Back[] = "Using Help: Back";
// From here on achievements come in twos for each name, "Passing Branches" and then "United". A
// new name needs both lines to keep the pattern.
inline constexpr char Victor_Passing_Branches[] = "Victor Passing Branches";
inline constexpr char Victor_United[] = "Victor United";
inline constexpr char Flick_Passing_Branches[] = "Flick Passing Branches";
inline constexpr char Flick_United[] = "Flick United";
inline constexpr char Billy_Passing_Branches[] = "Billy Passing Branches";
inline constexpr char Billy_United[] = "Billy United";
inline constexpr char Holla_Passing_Branches[] = "Holla Passing Branches";
inline constexpr char Holla_United[] = "Holla United";
inline constexpr char Charlie_Passing_Branches[] = "Charlie Passing Branches";
inline constexpr char Charlie_United[] = "Charlie United";
inline constexpr char Mark_Passing_Branches[] = "Mark Passing Branches";
inline constexpr char Mark_United[] = "Mark United";
inline constexpr char Fred_Passing_Branches[] = "Fred Passing Branches";
inline constexpr char Fred_United[] = "Fred United";
inline constexpr char Laura_Passing_Branches[] = "Laura Passing Branches";
inline constexpr char Laura_United[] = "Laura United";
inline constexpr char Lily_Passing_Branches[] = "Lily Passing Branches";
inline constexpr char Lily_United[] = "Lily United";
inline constexpr char Trevor_Passing_Branches[] = "Trevor Passing Branches";
inline constexpr char Trevor_United[] = "Trevor United";
inline constexpr char Lex_Passing_Branches[] = "Lex Passing Branches";
inline constexpr char Lex_United[] = "Lex United";
inline constexpr char Thomas_Passing_Branches[] = "Thomas Passing Branches";
inline constexpr char Thomas_United[] = "Thomas United";

// A member of the level record.
inline constexpr char KEY_BRANCH[] = "branch";

// The levels at which features open.
inline constexpr int LEVEL_UNLOCK_REPLAY = 2;
// Equal to the level above but a constant of its own, so either feature can move alone.
inline constexpr int LEVEL_UNLOCK_RULEBREAKER = 2;
inline constexpr int LEVEL_UNLOCK_FULLBRANCH = 3;
inline constexpr int LEVEL_UNLOCK_UNDO = 4;
inline constexpr int LEVEL_UNLOCK_AREA = 5;
// Profile, rank and quest all open at 10 by three separate numbers; moving the three together
// means changing each. The gates for the shop, coin reward, bird rescue and lucky wheel are not
// here but in `AppConfig`.
inline constexpr int LEVEL_UNLOCK_PROFILE = 10;
inline constexpr int LEVEL_UNLOCK_RANK = 10;
inline constexpr int LEVEL_UNLOCK_QUEST = 10;
inline constexpr int LEVEL_UNLOCK_BUNDLE = 19;
// Not an unlock level like those above, as its name has another prefix: it belongs to a tutorial
// check.
inline constexpr int LEVEL_CHECK_TUT_CAN_MOVE = 1;

}  // namespace roost::Const
