/*
 * Runs the win popup from its entry to one exit out of the level. Show pauses the game, and
 * OnShown starts the fireworks and then either the chest bar or, in a challenge, the Next button.
 * OweWinnings records the basic pay early; exits that pay go through OnRewardReceived, which owes
 * just the difference to their rate, and then through Close. Close ends the pause and runs the
 * function that chooses the next screen or popup. IsGone guards the exits, so a late tap or video
 * answer is not paid twice.
 */
#include "level/win/popup_win.h"

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "economy/rewards/chests/popup_claim_gift.h"
#include "economy/rewards/chests/process_claim_coin.h"
#include "economy/rewards/reward_gain.h"
#include "economy/seasons/candy_christmas.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "framework/toasts/noti.h"
#include "home/collection/popup_free_unlock_new_skin.h"
#include "home/collection/popup_tutorial_crown.h"
#include "home/collection/popup_unlock_bird.h"
#include "home/screen/d_home.h"
#include "level/board/game_manager.h"
#include "level/tutorial/popup_tut_shard.h"
#include "level/win/event_bird_rewards.h"
#include "level/win/win_bird.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr int kPlainRate = 1;
constexpr int kVideoRate = 2;
constexpr int kTicketRate = 5;
/// Up to this highest level, going home pays nothing.
constexpr int kLastUnpaidLevel = 3;
constexpr int kLevelsPerFreeSkin = 10;

constexpr float kFireworkSoundDelay = 1;
constexpr float kButtonSeconds = 0.35F;
constexpr float kPulseDelay = 0.1F;
constexpr float kPulseScale = 1.1F;

// This one test decides the home bonus shown, the pay owed and the route home, so that they agree:
// false at level 3, true at level 4.
bool HomePays() { return PlayerData::HighestLevel.Get() > kLastUnpaidLevel; }

/// Owes the chest panel's coins and tokens `times` over.
void Owe(int times) {
  // OnRewardReceived passes 0 when the win already owes the whole rate; nothing is queued then.
  if (times <= 0) return;
  RewardGain::AddRewardCollect(
      LevelReward{REWARDGAINTYPE::Coins, times * PopupClaimGift::kCoinValue});
  RewardGain::AddRewardCollect(
      LevelReward{REWARDGAINTYPE::ShardToken, times * PopupClaimGift::kTokenValue});
}

/// What the win owes before any exit, in multiples of the chest panel's coins and tokens.
int OwedByTheWin() { return HomePays() ? kPlainRate : 0; }

void GoHome() { Manager::Load(Const::SCENE_HOME); }

/// The bird that joins at the new level is greeted first; its popup goes home by itself.
void GoHomeOrGreetBird() {
  if (!PopupUnlockBird::HasBirdAt(PlayerData::HighestLevel.Get())) return GoHome();
  PopupUnlockBird::Instance().Show();
}

/// So does the offer of a free skin.
void GoHomeOrOfferSkin() {
  const int level = PlayerData::HighestLevel.Get();
  // A new bird takes precedence over the skin offer. Levels ending in 1 qualify from 11 on: 21 %
  // 10 = 1 opens the offer, while level 1 fails HomePays.
  if (PopupUnlockBird::HasBirdAt(level) || !HomePays() || level % kLevelsPerFreeSkin != 1) {
    return GoHomeOrGreetBird();
  }
  PopupFreeUnlockNewSkin::Instance().Open();
}

}  // namespace

ROOST_COMPONENT(PopupWin);

// HighestLevel must be the same here and in OnRewardReceived. If this ran at 3 and the exit at 4,
// the exit would subtract a pay that had not been queued.
void PopupWin::OweWinnings() { Owe(OwedByTheWin()); }

void PopupWin::Bind(Binder& bind) {
  bind.Field("claimGift", _claimGift);
  bind.Field("process", _process);
  bind.Field("bird", _bird);
  bind.Field("eventBirds", _eventBirds);
  bind.Field("fireworks", _fireworks);
  bind.Field("mainUiObj", _mainUiObj);
  bind.Field("popupPanel", _popupPanel);
  bind.Field("nextBtn", _nextBtn);
  bind.Field("openChestProcessObj", _openChestProcessObj);
  bind.Field("ribbonWinAtFirstTry", _ribbonWinAtFirstTry);
  bind.Field("homeBonus", _homeBonus);
  bind.Field("objCandy", _objCandy);
  bind.Field("textCandy", _candyText);
  bind.Field("levelText", _levelText);
  bind.Field("t_coinReward", _coinReward);
  bind.Field("branch", _branch);
  bind.Field("branchEvent", _branchEvent);

  bind.Handler("NextLevel", &PopupWin::NextLevel);
  bind.Handler("OnClickNextLevel", &PopupWin::OnClickNextLevel);
  bind.Handler("OnClickHome", &PopupWin::OnClickHome);
  bind.Handler("UseAdTicket", &PopupWin::UseAdTicket);
  bind.Handler("WatchToGetBonus", &PopupWin::WatchToGetBonus);
  bind.Handler("OnClickDuplicateReward", &PopupWin::OnClickDuplicateReward);
  bind.Handler("OnClickChest", &PopupWin::OnClickChest);
  bind.Handler("RunProcessGift", &PopupWin::RunProcessGift);
  bind.Handler("DisplayPopupPanel", &PopupWin::DisplayPopupPanel);
  bind.Handler("CandyReward", &PopupWin::CandyReward);
  bind.Handler("BranchEvent", &PopupWin::BranchEvent);
  bind.Handler("PlayeSfx", &PopupWin::PlayeSfx);
  bind.Handler("ClickOnStarIcon",
               [] { Noti::Instance().ShowNoti(GameLanguage::Get("txt_star_desc")); });
  bind.Handler("ClickOnShardIcon", [] { PopupTutShard::Instance().Show(); });
  bind.Handler("OpenCrownTutorial", [] {
    SoundManager::Instance().PlayUIButtonClick();
    PopupTutorialCrown::Instance().Open();
  });
}

void PopupWin::Show() {
  ActionEvent::OnChangeStateGamePlay(StateGame::PAUSE);
  // ShowButtonNext takes an active button as already revealed, so it has to start hidden.
  _nextBtn->SetActive(false);
  _process->SetActive(false);
  _bird->SetBird();
  GameManager::Instance().IsPause = true;
  BasePopup::Show([this] { OnShown(); }, false);

  ActionEvent::OnDisplayBalanceCoin(true);
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceAdTicket(true);
  ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(true);
}

void PopupWin::OnFirstActive() {
  const GameManager& game = GameManager::Instance();
  _levelText->SetActive(!GameManager::IsChallengeMode());
  _levelText->SetText(GameLanguage::Get("txt_level", game.level.level));
  _ribbonWinAtFirstTry->SetActive(game.WinAtFirstTry);
  _eventBirds->Show(game.WinAtFirstTry, "X{0}");
  _homeBonus->SetActive(HomePays());
  _coinReward->SetText(Format("X{0}", PopupClaimGift::kCoinValue));
  BranchEvent();
  CandyReward();
}

void PopupWin::OnShown() {
  if (IsGone()) return;
  for (const Ref<Node>& firework : _fireworks) firework->SetActive(true);
  // The handle is kept so that Close can stop the sound if the player leaves within the first
  // second.
  _fireworkStep = After(kFireworkSoundDelay, [this] { PlayeSfx(Const::SFX_FIREWORK); });

  // A challenge does not count towards the chest, so no bar is there to reveal the button.
  if (GameManager::IsChallengeMode()) return ShowButtonNext();
  _process->SetActive(true);
  _process->InitPopupWin(true);
}

void PopupWin::ShowPopupGift(GIFTCOMPLETE) {
  // From now on ShowButtonNext does nothing, so the Next button is not revealed beside the chest.
  _isCanClaim = true;
  _openChestProcessObj->SetActive(true);
}

void PopupWin::ShowButtonNext() {
  // A second call returns here while the button is active, which keeps one endless pulse from
  // being stacked on another.
  if (_isCanClaim || _nextBtn->IsActiveSelf()) return;
  _nextBtn->SetActive(true);
  // The pulse waits for the end of the reveal, since both tween the same scale; Yoyo then swings
  // it between 1 and 1.1.
  Tweens::Scale(_nextBtn, 1, kButtonSeconds).SetEase(Ease::OutBack).OnComplete([this] {
    Tweens::Scale(_nextBtn, kPulseScale, kButtonSeconds)
        .SetDelay(kPulseDelay)
        .SetEase(Ease::InQuad)
        .SetLoops(kForever, LoopType::Yoyo);
  });
}

void PopupWin::OnClickChest() {
  SoundManager::Instance().PlaySfxNoRewind("gift_box");
  _mainUiObj->SetActive(false);
  _claimGift->SetActive(true);
}

void PopupWin::RunProcessGift() { _process->CalProcess(); }

void PopupWin::PlayeSfx(const std::string& sound) { SoundManager::Instance().PlaySfxRewind(sound); }

void PopupWin::CandyReward() {
  _objCandy->SetActive(DHome::IsTimeChristMas());
  _candyText->SetText(Format("X{0}", CandyChristmas::ForWin(GlobalSetting::TagLevelType)));
}

void PopupWin::BranchEvent() {
  if (DHome::IsTimeChristMas()) _branch->SetPicture(_branchEvent);
}

void PopupWin::OnRewardReceived(int rate) {
  if (IsGone()) return;
  // Rate 5 above level 3 queues 5 - 1 = 4 more; at level 3 or below nothing is owed yet, so all 5
  // are queued. The IsGone check must come first, or a second exit would queue again.
  Owe(rate - OwedByTheWin());
  // Only the plain rate can lead to the skin offer; the video and ticket rates go no further than
  // a new bird's greeting.
  Close(rate == kPlainRate ? GoHomeOrOfferSkin : GoHomeOrGreetBird);
}

// Next leaves what the popup shows to be paid, as Home does.
void PopupWin::NextLevel() { HomePays() ? OnRewardReceived(kPlainRate) : Close(GoHomeOrOfferSkin); }

void PopupWin::OnClickNextLevel() {
  Close([] { Manager::Load(Const::SCENE_GAME); });
}

// Where home pays nothing, this goes straight home and passes over the bird greeting that
// NextLevel would still give.
void PopupWin::OnClickHome() { HomePays() ? OnRewardReceived(kPlainRate) : Close(GoHome); }

void PopupWin::UseAdTicket() {
  if (IsGone()) return;
  if (PlayerData::AdTicket.Get() <= 0) {
    PopupPackAdTicket::Instance().Open();
    return;
  }
  // Spent only after the IsGone and balance checks, so a tap on a popup that has been left costs
  // no ticket.
  AdTicketController::SpendAdTicket(1);
  OnRewardReceived(kTicketRate);
}

void PopupWin::WatchToGetBonus() {
  if (IsGone()) return;
  // The answer can arrive after another exit, which is why OnRewardReceived checks IsGone again.
  RewardedVideo::Play(*this, AdLocation::GameWinWithBonus,
                      [this] { OnRewardReceived(kVideoRate); });
}

void PopupWin::OnClickDuplicateReward() {
  if (IsGone()) return;
  RewardedVideo::Play(*this, AdLocation::GameWinWithBonus, [this] { DoubleQueuedCoins(); });
}

void PopupWin::DoubleQueuedCoins() {
  if (IsGone()) return;
  std::vector<Debt> queued = RewardGain::RewardGainQueue.Items();
  bool isDoubled = false;
  for (Debt& reward : queued) {
    // Coins on record were bought, not won.
    if (reward.goods.type != REWARDGAINTYPE::Coins || reward.id != 0) continue;
    // A queued 20 becomes 40. This changes the copy; the queue itself is replaced once, by Assign
    // after the loop.
    reward.goods.value = SaturatingMultiply(reward.goods.value, kVideoRate);
    _coinReward->SetText(Format("X{0}", reward.goods.value));
    isDoubled = true;
  }
  // With no won coins queued, the queue is left alone and the popup stays open.
  if (!isDoubled) return;
  RewardGain::RewardGainQueue.Assign(queued);
  Close(GoHome);
}

void PopupWin::Close(Action goOn) {
  // Callers without a check of their own, such as OnClickNextLevel, rely on this one.
  if (IsGone()) return;
  ActionEvent::OnChangeStateGamePlay(StateGame::PLAYING);
  for (const Ref<Node>& firework : _fireworks) firework->SetActive(false);
  _fireworkStep.Stop();
  // Captures nothing of the popup and looks the board up when it runs, since goOn may have left
  // the level by then.
  Hide([] {
    if (GameManager* game = GameManager::Find()) game->IsPause = false;
  });
  // The next screen's fade starts as the popup goes: after it, the emptied board would show
  // undimmed for a moment.
  goOn();
}

}  // namespace roost
