/*
 * Hands over a gift by one of three routes. Help within a level acts on the running level and
 * touches no counter. Other gifts are counted and turned into a `Delivery`; a booster claimed in a
 * level then stops at its achievement, while the rest are queued for the home pay-out, which the
 * closing event starts.
 */
#include "data/config/const.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "economy/offers/gifts/gifts.h"
#include "economy/rewards/reward_gain.h"
#include "economy/store/delivery.h"
#include "events/counters/event_skin_chest_data_manager.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "home/screen/home_manager.h"
#include "level/board/game_manager.h"
#include "level/hud/ui_manager.h"
#include "level/limits/ads_limit_mode_controller.h"
#include "online/backend/play_fab_manager.h"

namespace roost {

namespace {

using enum EnumGiftAwayType;

constexpr int kMovesThatOpenAnyCage = 10;

bool IsInLevel() { return GlobalSetting::Scene == SCENE::GAME_PLAY; }

bool HelpsWithinLevel(EnumGiftAwayType type) {
  return type == AddInstantBranch || type == RemoveCage || type == ExtraTime;
}

void HelpWithinLevel(EnumGiftAwayType type) {
  if (type == AddInstantBranch) {
    ActionEvent::OnUpdateQuest(Const::QUEST_USE_BRANCH, 1);
    ActionEvent::OnUpdateAchiviement(Const::Using_Help_More_Branch, 1);
    GameManager::Instance().AddBranchWithCustomSlotNumber();
  } else if (type == RemoveCage) {
    // Set before the event is raised, so that whatever answers the event finds the new count.
    GameManager::Instance().UnlockCageMoved = kMovesThatOpenAnyCage;
    ActionEvent::OnUpdateLockedTubeStatus();
    GameManager::Instance().CanClickOnRemoveCage = false;
    UIManager::Instance().HandleButtonRemoveCage(false);
  } else {
    AdsLimitModeController::OnRewarded();
  }
}

/// The achievement that a booster gift counts towards; null for any other gift.
const char* BoosterAchievement(EnumGiftAwayType type) {
  switch (type) {
    case BoosterBranch:
      return Const::Finding_Help_More_Branch;
    case BoosterUndo:
      return Const::Finding_Help_Back;
    case BoosterRuleBreaker:
      return Const::Finding_Help_Hints;
    default:
      return nullptr;
  }
}

/// The automatic offers hold back once the player has had a few gifts.
void CountGift(EnumGiftAwayType type) {
  ++Gift::GiftAwayReceivedCount;
  // There may be no home screen, as gifts can also be claimed in a level.
  if (HomeManager* home = HomeManager::Find()) home->GiftAwayReceived = true;
  // These are the kinds that `GetHelpGift` offers, and it stops offering once `DailyFreeGift`
  // falls below one.
  if (type == InfiniteLives || type == FullLives || type == PackHelp)
    UserData::UpdateDailyFreeGift(true);
  if (type == PackWelcome) MarkWelcomeGiftTaken();
  // Otherwise it would be offered again at every start until a level is played.
  if (type == PackWelcomeBack) UserData::UpdateLastTimePlay(DateTime::Now().ToString(), true);
}

void QueueForPayOut(const Gift& gift, const Delivery& delivery) {
  // Shards and chests have no `goods`, so their amount comes from `value` and is queued here by
  // hand instead of through the delivery.
  switch (gift.type) {
    case SkinShard:
      PlayerData::GachaSkinBirdFreeCount.Add(1);
      return RewardGain::AddRewardCollect(OwedRewards::Record({REWARDGAINTYPE::Shard, gift.value}));
    case SkinChest:
      SkinChestConst::OnSkinChestItemEarned(gift.value);
      return RewardGain::AddEventRewardCollect({REWARDEVENT::SkinChest, gift.value});
    case PackWelcome:
      return delivery.QueueIcons(
          {REWARDGAINTYPE::RuleBreaker, REWARDGAINTYPE::Undo, REWARDGAINTYPE::LiveTime});
    default:
      return delivery.QueueIcons();
  }
}

}  // namespace

void MarkWelcomeGiftTaken() {
  // `exchange` returns the old flag, so the record is saved only the first time, however often a
  // claim or a refusal calls this.
  if (!std::exchange(UserData::Performance.GiftPackWelcomeReceived, true))
    UserData::SaveUserPerformance();
}

void Gift::Grant() const {
  if (HelpsWithinLevel(type)) {
    if (IsInLevel()) HelpWithinLevel(type);
    return;
  }
  CountGift(type);
  // Made before the branch below, so a booster claimed in a level goes through it too, although
  // its icons are never queued.
  const Delivery delivery(goods, CoinLocation::GiftAway);
  if (const char* achievement = BoosterAchievement(type); achievement && IsInLevel()) {
    PlayFabManager::Instance().SaveAppearance();
    return ActionEvent::OnUpdateAchiviement(achievement, value);
  }
  // Everything must be queued before `OnCallRewardGain`, which sets off the paying out.
  QueueForPayOut(*this, delivery);
  delivery.FlyCoins();
  ActionEvent::OnCallRewardGain();
}

}  // namespace roost
