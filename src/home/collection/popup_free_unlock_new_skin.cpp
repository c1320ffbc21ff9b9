/*
 * Picks a random joined bird that lacks the skin, presents it, and settles the offer through one
 * of three payments. Coins and tickets are taken at once and a video pays when it ends; each then
 * calls Reward, which gives the skin or, if it is owned by now, tokens. Reward and Close both
 * finish in Leave, and GoOn then either loads the home scene or runs the caller's callback. The
 * chosen row is kept in birdIndex from Open to Reward, so the bird shown is the bird given.
 */
#include "home/collection/popup_free_unlock_new_skin.h"

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "economy/rewards/reward_gain.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"
#include "level/win/win_bird.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr float kGrowTime = 0.75F;
constexpr float kGrowDelay = 0.5F;
constexpr float kBackdropFade = 1;
constexpr float kIdleDelay = 2;
// The duplicate text spells out X10 by itself, so a change here needs that text changed as well.
constexpr int kDuplicateTokens = 10;
constexpr int kFrameWidth = 2048;
constexpr int kFrameHeight = 2732;

}  // namespace

ROOST_COMPONENT(PopupFreeUnlockNewSkin);

void PopupFreeUnlockNewSkin::Bind(Binder& bind) {
  bind.Field("birdSkinIndex", birdSkinIndex);
  bind.Field("skinName", _skinName);
  bind.Field("coinToUse", _coinToUse);
  bind.Field("background", _background);
  bind.Field("birdContainer", _birdContainer);
  bind.Field("backdrop", _backdrop);
  bind.Field("bird", _bird);
  bind.Field("animations", animations);
  bind.Field("textBirdSkinName", textBirdSkinName);
  bind.Field("textDuplicate", textDuplicate);
  bind.Handler("UseCoinToGet", &PopupFreeUnlockNewSkin::UseCoinToGet);
  bind.Handler("UseTicket", &PopupFreeUnlockNewSkin::UseTicket);
  bind.Handler("WatchToGet", &PopupFreeUnlockNewSkin::WatchToGet);
  bind.Handler("Close", &PopupFreeUnlockNewSkin::Close);
}

bool PopupFreeUnlockNewSkin::IsGameScene() { return GlobalSetting::Scene == SCENE::GAME_PLAY; }

bool PopupFreeUnlockNewSkin::IsOwned() const {
  return BirdSkinManager::userDataBirdSkin.IsUnlockBirdSkin(birdIndex, birdSkinIndex);
}

std::vector<int> PopupFreeUnlockNewSkin::BirdsWithoutTheSkin() const {
  std::vector<int> birds;
  // The bound is exclusive: a result of 3 checks rows 0, 1 and 2, and a result of 0 leaves the
  // list empty.
  for (int row = 0; row < WinBird::GetBirdProfileID(PlayerData::HighestLevel.Get()); ++row) {
    if (!BirdSkinManager::userDataBirdSkin.IsUnlockBirdSkin(row, birdSkinIndex))
      birds.push_back(row);
  }
  return birds;
}

void PopupFreeUnlockNewSkin::GoOn(const Action& callBack) {
  // From a level the callback is dropped, since the scene change takes its place.
  if (IsGameScene()) return Manager::Load(Const::SCENE_HOME);
  Call(callBack);
}

void PopupFreeUnlockNewSkin::Open(Action callBack) {
  const std::vector<int> birds = BirdsWithoutTheSkin();
  // Leaves before anything is stored, played or shown. Past this line the list has at least one
  // bird, which the random pick below relies on.
  if (birds.empty()) return GoOn(callBack);
  _callBack = std::move(callBack);
  SoundManager& sound = SoundManager::Instance();
  sound.PlaySfxRewind(Const::SFX_BONUS_BRANCH);
  sound.PlaySfxOverride(Const::SFX_LIVING_ROOM_1);
  Node& frame = _background->GetNode();
  // The frame becomes as high as it was wide, with the width scaled by 2048/2732. In whole numbers
  // a width of 1000 gives 2048000 / 2732 = 749, so the size is 749 by 1000. The multiplication has
  // to come first, as 2048 / 2732 alone would be 0; the product fits a 32-bit int up to a width of
  // 1048575.
  const auto width = static_cast<int>(frame.Size().x);
  frame.SetSize(
      Vec2{static_cast<float>(width * kFrameWidth / kFrameHeight), static_cast<float>(width)});

  birdIndex = Random::Pick(birds);
  const ProfileData& row = ProfileDataSO::Instance().Row(birdIndex);
  textBirdSkinName->SetText(row.ShownSkinName(birdSkinIndex));
  _bird->SetRig(BirdSkinManager::GetSkeleton(row.id));
  PopupProfile::ChangeSkin(*_bird, _skinName);

  // Starts from nothing, so that the tween has the whole growth to show.
  _birdContainer->SetScale(0);
  Tweens::Scale(_birdContainer, 1, kGrowTime)
      .SetEase(Ease::OutExpo)
      .SetDelay(kGrowDelay)
      .OnStart(Owned([this] {
        ProfileDataSO::Instance().Row(birdIndex).PlayBirdSound();
        _birdContainer->SetActive(true);
        Tweens::Fade(_backdrop, 1, kBackdropFade);
        // Ownership is looked up when the growth starts, for the text only; Reward looks it up
        // again and its answer decides what is given.
        textDuplicate->SetText(IsOwned() ? GameLanguage::Get("txt_duplicate", ": <sprite=19>X10")
                                         : GameLanguage::Get("txt_new_bird_skin"));
        textDuplicate->SetActive(true);
      }))
      .OnComplete(Owned([this] {
        if (!animations.empty()) _bird->Play(Random::Pick(animations), true);
        // The background starts to idle two seconds after the bird has finished growing.
        After(kIdleDelay, [this] { _background->Play("Idle", true); });
      }));

  Show([] {
    // The scene decides what goes with the popup: a banner outside a level, the coin balance
    // inside one.
    if (!IsGameScene()) IAAManager::ShowBanner(true);
    PlayerData::CountTotalAdVideoCTC.Add(1);
    if (IsGameScene()) {
      ActionEvent::OnDisplayBalanceCoin(true);
      ActionEvent::OnMoveBalance(0);
      ActionEvent::OnSetLayerCanvasBallance(true);
    }
  });
}

void PopupFreeUnlockNewSkin::UseCoinToGet() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  // A balance equal to the price is enough, 200 coins for a price of 200. When short, the coin
  // offer opens and this popup stays, so the player can try again.
  if (PlayerData::TotalCoin.Get() < _coinToUse) return PopupNonStopPlaying::Instance().Show();
  CurrencyController::SpendCoinToPurchaseBooster(_coinToUse);
  Reward();
}

void PopupFreeUnlockNewSkin::UseTicket() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  // Without a ticket the ticket pack opens instead, and again this popup is left as it is.
  if (PlayerData::AdTicket.Get() <= 0) return PopupPackAdTicket::Instance().Open();
  AdTicketController::SpendAdTicket(1);
  Reward();
}

void PopupFreeUnlockNewSkin::WatchToGet() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  RewardedVideo::Play(*this, AdLocation::FreeUnlockNewSkin, [this] {
    // A popup that closed during the video gives nothing.
    if (!IsGone()) Reward();
  });
}

void PopupFreeUnlockNewSkin::Close() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  Leave();
}

void PopupFreeUnlockNewSkin::Reward() {
  const ProfileData& row = ProfileDataSO::Instance().Row(birdIndex);
  const std::string tracked = row.StoredSkinName(birdSkinIndex);
  // Must be asked before GiveSkin, after which the answer would be yes for a new skin too.
  if (IsOwned()) {
    // The tokens are put on record before they join the rewards to be shown. The bird also puts on
    // the skin it already had.
    RewardGain::AddRewardCollect(
        OwedRewards::Record({REWARDGAINTYPE::ShardToken, kDuplicateTokens}));
    BirdSkinManager::WearSkin(birdIndex, birdSkinIndex);
    GlobalEventManager::Instance().OnTrackSkinUnlock(tracked);
    ActionEvent::OnUnlockNewSkin();
  } else {
    BirdSkinManager::GiveSkin(birdIndex, birdSkinIndex);
    GlobalEventManager::Instance().OnTrackSkinUnlock(tracked);
    ActionEvent::OnShowSkin();
    ActionEvent::OnUnlockNewSkin();
    RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::NewBirdSkin, 1});
  }
  // Comes after both branches, so the reward that either one added is there when the event is
  // raised.
  ActionEvent::OnCallRewardGain();
  Leave();
}

void PopupFreeUnlockNewSkin::Leave() {
  // The callback is copied into the closure, so it runs without reading the popup's member. The
  // scene is checked again at that point, to hide a banner only outside a level.
  Hide([callBack = _callBack] {
    if (!IsGameScene()) IAAManager::HideBanner(true, true);
    GoOn(callBack);
  });
}

}  // namespace roost
