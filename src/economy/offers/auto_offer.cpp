/*
 * Picks what the home screen puts before the player once its pay-out ends. `ChooseAutoOffer`
 * releases the input, deals with the task tutorial on its own, then runs a chain of steps in order
 * of priority. Each step returns true when it has used up the visit, which stops the chain, and
 * `ShowSpecialPopup` runs only if all of them decline. `GetHelpGift` and `GetGiftAway` only choose
 * a gift from the player's record and balances, and the steps that call them do the opening.
 */
#include "economy/offers/auto_offer.h"

#include <vector>

#include "data/config/app_config.h"
#include "data/config/game_config.h"
#include "data/config/preference_keys.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "economy/balances/live.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "economy/rewards/free_coins/popup_coin_reward.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/icons/event_unlocks.h"
#include "events/lucky_wheel/popup_lucky_wheel.h"
#include "events/save_bird/popup_event_open_chest.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/rewards/popup_claim_gift_building.h"
#include "home/decoration/tasks/popup_task_decor.h"
#include "home/screen/home_manager.h"
#include "home/screen/ui_home_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "services/review/popup_call_to_rate.h"

namespace roost::AutoOffer {
namespace {

using enum EnumGiftAwayType;

constexpr int kTaskTutorialLevel = 2;
constexpr float kTaskTutorialDelay = 0.25;
constexpr int kWelcomeGiftLevel = 12;
constexpr int kMyBirdLevel = 3;
constexpr int kLevelsPerRatePrompt = 5;

constexpr int kLongSession = 11;
constexpr int kPlaysPerGift = 8;
constexpr int kLossesForInfiniteLives = 8;
constexpr int kLossesForHelpPack = 6;
constexpr int kLossesForFullLives = 3;

constexpr int kFirstRandomGiftLevel = 8;
constexpr int kLevelsPerRandomGift = 4;
constexpr int kMostGiftsInRun = 3;
constexpr int kRandomGiftOdds = 5;

void Open(const GiftOffer& gift) {
  PopupGiftAway::Instance().Open(gift.kind, gift.location, gift.isFree);
}

// Clears `IsTutorialShown` when no tutorial is due. When one is due, it leaves the flag as it is
// and schedules the tutorial.
void HandleTaskTutorial(UIHomeManager& hud) {
  if (PlayerData::HighestLevel.Get() < kTaskTutorialLevel ||
      PlayerData::IsTutorialTaskShown.Get()) {
    hud.IsTutorialShown = false;
    return;
  }
  // The saved flag is set only when the delay runs. `AutoShowTask`, called in the same pass,
  // therefore still finds it unset and does not open the task list over the tutorial.
  Tweens::Delay(&hud, kTaskTutorialDelay, [&hud] {
    hud.ShowHomeTutorial(true);
    PlayerData::IsTutorialTaskShown.Set(true);
  });
}

// Opening the gift does not mark it as received. `MarkWelcomeGiftTaken` does that on claim or
// refusal, so until then the gift stays due.
bool HandleWelcomeGift() {
  if (PlayerData::HighestLevel.Get() < kWelcomeGiftLevel ||
      UserData::Performance.GiftPackWelcomeReceived)
    return false;
  Open({PackWelcome, AdLocation::GiftPackWelcome, true});
  return true;
}

/// At levels 1, 6, 11 and so on, once a level has been played, until the player has rated.
bool IsRatePromptDue() {
  const int level = PlayerData::HighestLevel.Get();
  return !GlobalSetting::FirstOpen && level >= 1 && (level - 1) % kLevelsPerRatePrompt == 0 &&
         Prefs::GetInt(Const::GAME_RATE_COMPLETED) != 1;
}

// The order of the checks is their priority: one popup or hint at most is started, and a help gift
// waits until nothing above it is due.
bool HandleFeatureShown() {
  if (EventUnlocks::AnnounceNext()) return true;
  if (PlayerData::HighestLevel.Get() >= kMyBirdLevel && !GameConfig::MyBirdOpened.Get()) {
    UIHomeManager::Instance().HandleMyBirdHand(true);
    return true;
  }
  if (IsRatePromptDue()) {
    PopupCallToRate::Instance().Open({});
    return true;
  }
  if (EventSaveBirdDataManager::IsChestFull()) {
    PopupEventOpenChest::Instance().Open();
    return true;
  }
  if (!GlobalSetting::FirstOpen && GameConfig::HasNotiLuckyWheel) {
    PopupLuckyWheel::Instance().Open(false);
    return true;
  }
  if (AppConfig::UnlockCoinReward() && GameConfig::HasNotiCoinReward) {
    PopupCoinReward::Instance().Open();
    return true;
  }
  const std::optional<GiftOffer> gift = GetHelpGift();
  if (gift) Open(*gift);
  return gift.has_value();
}

bool AutoShowTask() {
  if (!PlayerData::IsTutorialTaskShown.Get() || GlobalSetting::FirstOpen) return false;
  if (GlobalSetting::CurrentPopup != POPUP::HOME) return false;
  // Null means that the chapter has no task left. Otherwise the stars must cover the task: with 2
  // stars, a task that costs 3 opens nothing, and the chain goes on to the random gift.
  const DecorBuilding* task = ChapterManager::NextTask();
  // A finished chapter needs no stars: its list offers the next one.
  if (task ? PlayerData::Stars.Get() < task->Stars : ChapterManager::IsLastChapter()) return false;
  PopupTaskDecor::Instance().Show(true);
  return true;
}

/// True on the visits that are kept for the random gift, whether or not one is drawn.
bool HandleRandomGift() {
  // Passes levels 8, 12, 16 and so on.
  const int level = PlayerData::HighestLevel.Get();
  if (level < kFirstRandomGiftLevel || level % kLevelsPerRandomGift != 0) return false;
  // Two limits apply: three gifts since the game started, and one for the current `HomeManager`.
  // `CountGift` updates both when a gift is granted, not when it is offered.
  if (GlobalSetting::FirstOpen || Gift::GiftAwayReceivedCount >= kMostGiftsInRun ||
      HomeManager::Instance().GiftAwayReceived)
    return false;
  const std::optional<GiftOffer> gift = GetGiftAway();
  if (gift && Random::Range(0, kRandomGiftOdds) == 0) Open(*gift);
  // Returning true without a gift still ends the chain, so `ShowSpecialPopup` is skipped on these
  // visits.
  return true;
}

}  // namespace

// The input stays blocked only if all three conditions hold. If the network requirement fails or
// the claim popup is already open, the block is lifted at once.
bool ReleaseInput() {
  // Tickets bought at an area's chest are paid out over it, and it must take taps again afterwards.
  if (GlobalSetting::NetworkRequirement() && DataManager::IsShowingBuilding &&
      !PopupClaimGiftBuilding::IsOpen())
    return false;
  Noti::Instance().DisplayBlock(false);
  return true;
}

void ChooseAutoOffer() {
  if (!ReleaseInput()) return;
  // The block is already lifted here, so leaving without a home HUD cannot keep the input locked.
  UIHomeManager* hud = UIHomeManager::Find();
  if (!hud) return;
  // `HandleTaskTutorial` is not reached on this path, so the flag that it would clear is cleared
  // here.
  if (!GlobalSetting::NetworkRequirement() || PopupClaimGiftBuilding::IsOpen()) {
    hud->IsTutorialShown = false;
    return;
  }
  HandleTaskTutorial(*hud);
  if (HandleWelcomeGift() || HandleFeatureShown() || AutoShowTask() || HandleRandomGift()) return;
  HomeManager::Instance().ShowSpecialPopup();
}

// Rules are tried from the top and the first match wins. A streak of 8 with plenty of lives and no
// hints skips the infinite lives and gives the help pack. A streak of 6 with one life and two
// hints gives full lives. Offers without the third field are not free and cost a video or a
// ticket.
std::optional<GiftOffer> GetHelpGift() {
  const UserPerformance& record = UserData::Performance;
  if (record.DailyFreeGift < 1) return std::nullopt;
  const Live& lives = DataManager::Live();
  const bool isLowOnLives = lives.CurrentLive() <= 1 && !lives.IsInfinityLive();

  // Both conditions must hold, so the first session count to match is 16, then 24, 32 and so on; 8
  // is below the minimum of 11.
  if (record.PlayInSession >= kLongSession && record.PlayInSession % kPlaysPerGift == 0) {
    return GiftOffer{InfiniteLives, AdLocation::GiftInfiniteLives, true};
  }
  if (record.LoseStreak >= kLossesForInfiniteLives && isLowOnLives) {
    return GiftOffer{InfiniteLives, AdLocation::GiftInfiniteLives};
  }
  if (record.LoseStreak >= kLossesForHelpPack && PlayerData::HintNumber.Get() <= 0) {
    return GiftOffer{PackHelp, AdLocation::GiftPackHelp, true};
  }
  if (record.LoseStreak >= kLossesForFullLives && isLowOnLives) {
    return GiftOffer{FullLives, AdLocation::GiftFullLives};
  }
  return std::nullopt;
}

// Lists only what is short, and gives nothing when the list is empty, so `Pick` always has an
// entry to draw from. Tickets count as short at one left, the boosters only at none.
std::optional<GiftOffer> GetGiftAway() {
  std::vector<GiftOffer> gifts;
  if (PlayerData::RedoNumber.Get() <= 0)
    gifts.push_back({BoosterUndo, AdLocation::GiftBoosterUndo});
  if (PlayerData::HintNumber.Get() <= 0)
    gifts.push_back({BoosterRuleBreaker, AdLocation::GiftBoosterRuleBreaker});
  if (PlayerData::AdTicket.Get() <= 1) gifts.push_back({AdTicket, AdLocation::GiftAdTicket});
  if (gifts.empty()) return std::nullopt;
  return Random::Pick(gifts);
}

}  // namespace roost::AutoOffer
