#pragma once

#include <string>
#include <vector>

#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "platform/core/event.h"

namespace roost {
struct Achiviement;
}

/// The event hub, through which components announce changes without knowing who listens.
///
///     ActionEvent::OnCheckLose.Subscribe(this, &GameManager::Lose);  // ends with `this`
///     ActionEvent::OnCheckLose();                                    // raises it
namespace roost::ActionEvent {

// App state

/// The screen now shown.
inline Event<SCENE> OnChangeScene;
/// Mode of the next level.
inline Event<MODEGAME> OnChangeModeGame;
/// Limit of the next level.
inline Event<LIMITMODE> OnChangeLimitMode;
/// Free-coin chest state changed; refresh its notice dot.
inline Event<> OnUpdateNotiCoinReward;
/// The level's new state.
inline Event<StateGame> OnChangeStateGamePlay;
/// Show (true) or hide the ad mask over the popups.
inline Event<bool> OnShowAdMask;

// The level

/// Make the level screen's buttons interactable (true) or not.
inline Event<bool> OnShowTutAttention;
/// A branch was tapped during the first-levels tutorial.
inline Event<> OnShowNotiCheckCanMove;
/// Hide the can-move hint on every branch.
inline Event<> OnHideNotiCheckCanMove;
/// A move has ended; the level controller runs its lose test.
inline Event<> OnCheckLose;
/// The level is won, or a wave is cleared and the next one comes; birds fly away and, at the
/// level's end, branches move out.
inline Event<> OnWinGamePlay;

// Rewards

/// `REWARDGAINTYPE` kind, amount, `CoinLocation` and `BoosterLocation` sources for analytics: pay
/// the reward at once.
inline Event<REWARDGAINTYPE, int, CoinLocation, BoosterLocation> OnUpdateRewardsGain;
/// Pay out the queued rewards now.
inline Event<> OnCallRewardGain;
inline Event<> OnGetRewardGoldenPass;
/// Streak step (-1 when a level is given up), retry.
inline Event<int, bool> OnGetPrecessBaloonRace;
inline Event<> OnRewardChristMas;
/// List of int reward amounts, coins first, callback when shown.
inline Event<std::vector<int>, bool, Action> OnRewardBanner;
/// 1.5 s into the win animation of every won level; the end-of-level step chooses the bird-race
/// result or the win popup.
inline Event<> OnWinBirdRace;
/// The remove-ads pack was bought.
inline Event<> OnRemoveAds;
inline Event<> OnSetNotiEvent;

// The home screen

/// Home tab to select.
inline Event<ButtonType> OnExitAllPopup;
/// Home tab to open.
inline Event<ButtonType> OnChangePopup;
/// Sorting order for the home screen's bottom button bar (0, 2 or 98).
inline Event<int> OnSetLayerCanvas;
inline Event<> OnDisplayPopupSale;
/// Balance bar above popups (sorting order 5) or back (0).
inline Event<bool> OnSetLayerCanvasBallance;

// Ad tickets

/// The ad-ticket balance changed.
inline Event<> AdTicketChanged;
/// Ad tickets bought (10, 30 or 60).
inline Event<int> AdTicketPurchased;

// Daily tasks

/// Daily-task key, amount.
inline Event<const std::string&, int> OnUpdateQuest;
/// Daily-task key that changed.
inline Event<const std::string&> OnUpdateQuestRunTime;
/// Daily-task key claimed.
inline Event<const std::string&> OnClaim;
/// New day: rebuild the daily tasks.
inline Event<> OnResetAllQuest;
/// Refresh the task and achievement notice dots.
inline Event<> OnNotiQuest;
/// Re-sort the achievement list.
inline Event<> OnUpdateOderAchievement;
/// Re-sort the daily-task list.
inline Event<> OnUpdateOderQuest;

// The save-the-birds event

/// Birds saved in the level just won.
inline Event<int> OnUpdateSaveBirdProgress;
/// A new amount is pending.
inline Event<bool> OnSaveBirdProgressText;
inline Event<> OnSaveBirdProgressUpdated;
/// Animate the save-the-birds progress.
inline Event<> OnSaveBirdProgressDoValue;
/// Start a new save-the-birds cycle.
inline Event<> OnSaveBirdProgressCreateNew;

// Booster suggestions

/// Point at a booster button.
inline Event<> OnSuggestRandomBooster;
/// Point at the hint booster.
inline Event<> OnSuggestRuleBreaker;
/// Point at the extra-branch booster.
inline Event<> OnSuggestBranch;
/// Point at the undo booster.
inline Event<> OnSuggestUndo;

// Achievements

/// Achievement name, amount.
inline Event<const std::string&, int> OnUpdateAchiviement;
/// Achievement name whose target advances after a claim.
inline Event<const std::string&> OnUpdateValueBase;
/// Achievement name that changed.
inline Event<const std::string&> OnUpdateAchiviementRunTime;
/// Bird name, amount (a named bird moved).
inline Event<const std::string&, int> OnUpdateAchiviementWithMoveBird;
/// Bird name, amount (a named bird completed a branch).
inline Event<const std::string&, int> OnUpdateAchiviementWithBirdComplete;
/// Achievement name, amount, condition met.
inline Event<const std::string&, int, bool> OnUpdateProcessWithConditionsAchiviement;
/// Start the level timer of a timed achievement.
inline Event<> OnUpdateAchiviementFastAndFurious;
/// Count a login day.
inline Event<> OnUpdaAchiviementLogin;
/// Achievement name, claimed.
inline Event<const std::string&, bool> OnCompleteAchiviement;
/// `Achiviement` just completed: show its banner.
inline Event<const Achiviement&> OnGetUnlockAchievement;

// Gifts

/// All daily gift boxes are open.
inline Event<bool> OnOpenAllBox;
/// First daily gift opened.
inline Event<bool> OnOpenFirstGift;
inline Event<> OnShowNoticeWeeklyGift;

// Balance bars: true shows and false hides

/// Coin balance on its popup background (true) or the plain one.
inline Event<bool> OnUpdateBGBlanceCoin;
/// Delay in seconds: slide the coin balance out and back in after the delay.
inline Event<float> OnMoveBalance;
/// Show the balance bar.
inline Event<bool> OnActiveBalanceG;
inline Event<bool> OnDisplayBalanceCoin;
inline Event<bool> OnDisplayBalanceLive;
inline Event<bool> OnDisplayBalanceShard;
inline Event<bool> OnDisplayBalanceToken;
inline Event<bool> OnDisplayBalanceAdTicket;
inline Event<bool> OnDisplayBalanceCrown;
inline Event<bool> OnDisplayBalanceCandy;
/// Redisplay the lives count.
inline Event<> OnUpdateLive;
/// Show the star balance.
inline Event<bool> OnDisPlayBalanceStar;

// The collection and loot

/// Refresh the bird-collection notice dot.
inline Event<> OnShowMyBirdNotiIcon;
/// Redisplay the owned skins.
inline Event<> OnShowSkin;
/// A skin was unlocked.
inline Event<> OnUnlockNewSkin;
/// `BirdType`, shards to add.
inline Event<BirdType, int> OnUpdateShardBird;
/// Worms to add.
inline Event<int> OnUpdateWorm;
/// Minimum, maximum of the new worm target.
inline Event<int, int> OnResetWorm;

// Lives and texts

/// Duration of infinite lives to add.
inline Event<int> OnUpdateTimerInfinityLive;
/// Redisplay the lives timer text after a language change.
inline Event<> OnLiveTime;
/// Redisplay the labels that show a text key; raised by the settings popup's theme button.
inline Event<> OnChangeTxt;

// Limits and cages

/// Seconds of the level's time limit to show or add.
inline Event<int> OnCountTimeLimit;
/// Moves left.
inline Event<int> OnCountMoveLimit;
/// Moves added to the limit.
inline Event<int> OnUpdateMoveLimit;
/// Set up the locked branches.
inline Event<> OnInitLockedTube;
/// A move counted towards opening locked branches.
inline Event<> OnUpdateLockedTubeStatus;

// Packs

/// Store confirmed the starter pack.
inline Event<> OnBuyStarterPack;
/// Store confirmed the Billy pack.
inline Event<> OnBuyBillyPack;
/// Store confirmed the Victor pack.
inline Event<> OnBuyeVictorPack;
/// An offer pack was bought: close the pack popup.
inline Event<> OnBuyPack;

// The golden pass

/// The paid pass track was bought.
inline Event<> OnActiveVipGoldenPass;
/// Pass steps to add.
inline Event<int> OnUpdateProcessCurrentPass;
/// Eggs to add to the current step.
inline Event<int> OnUpdateProcessEggCurrent;
inline Event<> OnResetProcessEggCurrent;
/// Eggs to add.
inline Event<int> OnUpdateEggNumber;
/// Pass level, `GoldenPassType` track claimed.
inline Event<int, GoldenPassType> OnClaimRewardGoldenPass;
inline Event<> OnActiveVip;
inline Event<> OnStartGoldenPass;
inline Event<> OnResetDataGoldenPass;
inline Event<> OnUpdateEndTimeIconGPAtHome;
/// Refresh the pass icon's reward dot.
inline Event<> OnDisplayNotiRewardGoldenPass;

// The balloon race

/// Streak steps to add.
inline Event<int> OnUpdateValueWinStreak;
/// A balloon bird was lost.
inline Event<> OnUpdateTotalDieWinStreak;
/// Milestone claimed.
inline Event<int> OnClaimRewardWinStreak;
/// Milestone.
inline Event<int> OnResetRewardWinStreak;
/// Streak value.
inline Event<int> OnSetValueWinStreak;
/// Pending streak steps to add.
inline Event<int> OnUpdateTempValueWinStreak;
inline Event<> OnUpdateMilestoneWinStreak;
inline Event<> OnSetTempValueWinStreak;
inline Event<> OnSetTotalDieWinStreak;
/// Refresh the balloon-race icon's reward dot.
inline Event<> OnDisplayNotiRewardSky;
inline Event<> OnResetEventEnd;

// The bird race

/// Darts levels to add.
inline Event<int> OnUpdateDartsLevels;
/// Bird-race steps to add.
inline Event<int> OnUpdateProcessSeye;
inline Event<> OnResetProcessBirdRace;
inline Event<bool> OnSetCheckShowPopup;
inline Event<> OnResetDataBirdRace;
inline Event<bool> OnSetCheckClickPlay;
inline Event<bool> OnSetCheckReward;
/// Place on the race board.
inline Event<int> OnGetMyPlace;

// Decoration

/// Chapters to add (-1 or 1).
inline Event<int> OnUpdateChapterIndex;
/// Building steps to add.
inline Event<int> OnUpdateProgressBuilding;
inline Event<> OnResetProgressBuilding;
/// Building task key, amount.
inline Event<const std::string&, int> OnUpdateBuildingNew;
/// Redisplay the star balance.
inline Event<> OnUpdateStar;
/// Areas to add.
inline Event<int> OnUpdateCompletedArea;
/// Refresh the building-task notice.
inline Event<> OnShowNotiTask;
/// Index of the view item to show completed.
inline Event<int> OnShowViewBuilding;
/// Building id completed.
inline Event<int> OnShowNotiView;
/// Building id viewed.
inline Event<int> OnClickBuildingId;
inline Event<> OnShowNotiAllViewArea;
inline Event<> OnSetNewArea;

// The banner ad

inline Event<> OnShowBannerContainer;
/// Hide the banner-ad container.
inline Event<> OnHideBannerContainer;

}  // namespace roost::ActionEvent
