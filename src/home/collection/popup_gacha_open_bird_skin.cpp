/*
 * Plays a skin spin as one timed sequence and settles its outcome. Open prepares the screen and
 * starts Spin, which redraws a silhouetted bird many times; the last draw, held in
 * _birdProfileIndex and _skinName, is the result. Reveal then charges for the spin and either
 * gives the skin or records a token debt. The crown bar opens after that, because it needs both
 * _isDuplicate and _tokenDebt. Input stays blocked until the sequence ends, and from there
 * Continue and ClosePopup lead through the panels to Close.
 */
#include "home/collection/popup_gacha_open_bird_skin.h"

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "framework/action_event.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/crown_progress.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"
#include "home/collection/skin_spin.h"
#include "home/screen/ui_home_manager.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr int kShortestRoll = 40;
constexpr int kLongestRoll = 60;
constexpr float kStartDelay = 0.6F;
constexpr float kGrowTime = 0.75F;
constexpr float kAfterGrow = 0.5F;
constexpr float kRollStep = 0.05F;
constexpr float kBackdropFade = 1;
constexpr float kBeforeReveal = 1.5F;
constexpr float kRevealStep = 0.25F;
constexpr float kBeforeButtons = 0.35F;
constexpr float kPanelGrow = 0.5F;
constexpr float kPanelRest = 0.75F;

/// The backdrop's picture is a portrait frame of this shape, as high as the popup is wide.
constexpr int kFrameWidth = 2048;
constexpr int kFrameHeight = 2732;

constexpr char kDuplicateToToken[] = "duplicatetotoken";
constexpr char kTokenToCrown[] = "tokentocrown";
constexpr char kCrownToSkin[] = "crowntoskin";

// The values index ribbonTypes, so the layout must list the duplicate picture first and the new
// one second.
enum Ribbon { kDuplicateRibbon, kNewRibbon };

// Read afresh for each draw, so a roll works from the counters as they stand.
SkinSpin::Counts CountsNow() {
  return {PlayerData::GachaSkinBirdFirstTime.Get(), PlayerData::GachaSkinBirdFreeCount.Get(),
          UserData::Performance.GachaSkinCount, PlayerData::HighestLevel.Get()};
}

}  // namespace

ROOST_COMPONENT(PopupGachaOpenBirdSkin);

void PopupGachaOpenBirdSkin::Bind(Binder& bind) {
  bind.Field("birdSkins", _birdSkins);
  bind.Field("birdContainer", _birdContainer);
  bind.Field("bird", _bird);
  bind.Field("silhouette", _silhouette);
  bind.Field("background", _background);
  bind.Field("backdrop", _backdrop);
  bind.Field("reveal", _reveal);
  bind.Field("nameRibbon", _nameRibbon);
  bind.Field("nameLabel", _nameLabel);
  bind.Field("ribbonImage", _ribbonImage);
  bind.Field("ribbonTypes", ribbonTypes);
  bind.Field("duplicateLabel", _duplicateLabel);
  bind.Field("block", _block);
  bind.Field("claimButton", _claimButton);
  bind.Field("duplicateButton", _duplicateButton);
  bind.Field("duplicateBird", _duplicateBird);
  bind.Field(kDuplicateToToken, _duplicateToToken);
  bind.Field(kTokenToCrown, _tokenToCrown);
  bind.Field(kCrownToSkin, _crownToSkin);
  bind.Field("crownProgress", _crownProgress);
  bind.Field("animations", animations);
  bind.Handler("Claim", &PopupGachaOpenBirdSkin::Close);
  bind.Handler("Continue", &PopupGachaOpenBirdSkin::Continue);
  bind.Handler("OpenPopup", &PopupGachaOpenBirdSkin::OpenPopup);
  bind.Handler("ClosePopup", &PopupGachaOpenBirdSkin::ClosePopup);
  bind.Handler("Close", &PopupGachaOpenBirdSkin::Close);
  bind.Handler("BlockUI", &PopupGachaOpenBirdSkin::BlockUI);
}

void PopupGachaOpenBirdSkin::Open(bool rolls) {
  // Stays set until Close clears it.
  if (auto* hud = UIHomeManager::Find()) hud->IsGachaSkinBirdShown = true;
  BlockUI(true);
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceToken(false);
  ActionEvent::OnDisplayBalanceCrown(false);

  SoundManager& sound = SoundManager::Instance();
  sound.PlaySfxRewind(Const::SFX_BONUS_BRANCH);
  sound.PlaySfxOverride(Const::SFX_LIVING_ROOM_1);
  Node& frame = _background->GetNode();
  // The old width becomes the height, and whole-number division rounds the new width down: 1080
  // gives 2211840 / 2732 = 809, a frame of 809 by 1080.
  const auto width = static_cast<int>(frame.Size().x);
  frame.SetSize(
      Vec2{static_cast<float>(width * kFrameWidth / kFrameHeight), static_cast<float>(width)});

  // The added 1 brings 60 itself within reach, as the range leaves out its upper end.
  _loopTarget = Random::Range(kShortestRoll, kLongestRoll + 1);
  Show([] { IAAManager::ShowBanner(true); });
  // Kept so that Close can stop the sequence midway.
  _spin = Run(Spin(rolls));
}

Steps PopupGachaOpenBirdSkin::Spin(bool rolls) {
  if (!rolls) {
    // Without rolling, the loop below is skipped and this single draw is the result.
    _stop = true;
    _birdContainer->SetActive(true);
    Roll();
  } else {
    co_await Seconds(kStartDelay);
    _birdContainer->SetScale(0);
    Tweens::Scale(_birdContainer, 1, kGrowTime)
        .SetEase(Ease::OutExpo)
        .OnStart([container = _birdContainer] { container->SetActive(true); });
    // Half a second is shorter than the 0.75-second growth, so the rolling begins while the bird
    // is still growing.
    co_await Seconds(kAfterGrow);
    SoundManager::Instance().LuckySpin();
  }
  // The target is tested before the draw, so the round that reaches it still rolls. From a count
  // of 0, a target of 40 makes 40 draws at 0.05 seconds each, about two seconds; 60 takes about
  // three.
  while (!_stop) {
    ++_loopNumber;
    if (_loopNumber >= _loopTarget) _stop = true;
    Roll();
    co_await Seconds(kRollStep);
  }
  co_await Seconds(kRollStep);

  Tweens::Fade(_backdrop, 1, kBackdropFade);
  _reveal->SetActive(true);
  SoundManager::Instance().CompleteBuilding();
  // Outlasts the one-second fade, so the backdrop is fully in before the bird is uncovered.
  co_await Seconds(kBeforeReveal);

  Reveal();
  co_await Seconds(kRollStep);
  _nameLabel->SetActive(true);
  co_await Seconds(kRevealStep);
  _background->Play("Idle", true);
  co_await Seconds(kRevealStep);

  ActionEvent::OnDisplayBalanceCoin(true);
  ActionEvent::OnDisplayBalanceToken(true);
  ActionEvent::OnDisplayBalanceCrown(true);
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(true);
  co_await Seconds(kRevealStep);

  // The debt is captured by value. For a new skin it is expected to be empty, and the callback
  // then pays nothing.
  _crownProgress->Open(_isDuplicate, [debt = _tokenDebt] {
    if (debt) OwedRewards::Pay({*debt, {REWARDGAINTYPE::ShardToken, 0}});
  });
  co_await Seconds(kBeforeButtons);

  // A new skin shows the claim button, joined by the other one if the bar is full; a duplicate
  // shows only the other one. IsFull is asked after the bar has opened.
  _claimButton->SetActive(!_isDuplicate);
  _duplicateButton->SetActive(_isDuplicate || _crownProgress->IsFull());
  // Comes last, so no button answers before the result is settled and the right ones are up.
  BlockUI(false);
}

void PopupGachaOpenBirdSkin::Roll() {
  const SkinSpin::Counts counts = CountsNow();
  // Successive rolls step through the pool in order: with a pool of 7, roll 40 lands on row 5. The
  // pool must not be zero, since it is the divisor.
  _birdProfileIndex = _loopNumber % SkinSpin::BirdPool(counts);
  _skinName = SkinSpin::DrawSkin(counts, Random::Range);
  // Covers the bird during the rolls; Reveal sets it back to white.
  _bird->color = _silhouette;
  DressBird(*_bird, animations.empty() ? "" : animations.front());
}

// Dresses the spinning bird and the one on the duplicate panel alike from the current draw, so the
// panel's bird must be dressed after the last roll.
void PopupGachaOpenBirdSkin::DressBird(Rig& rig, const std::string& clip) const {
  rig.SetRig(BirdSkinManager::GetSkeleton(_birdProfileIndex));
  rig.Play(clip, true);
  PopupProfile::ChangeSkin(rig, _skinName);
}

// Does all the lasting work of a spin, the charge, the counters and the skin or the debt, in one
// call with no wait inside. A sequence stopped before this point has therefore taken and given
// nothing, and a stop cannot fall halfway through.
void PopupGachaOpenBirdSkin::Reveal() {
  const ProfileData& row = ProfileDataSO::Instance().Row(_birdProfileIndex);
  _bird->color = Color{1, 1, 1, 1};
  // Clip 0 is the rolling clip and is left out: four clips give a draw from 1 to 3. With fewer
  // than two the name is empty.
  const std::string pose =
      animations.size() > 1 ? animations[Random::Range(1, std::ssize(animations))] : "";
  DressBird(*_bird, pose);
  row.PlayBirdSound();
  SoundManager::Instance().PlaySfxNoRewind("gift_box");

  const int skinIndex = SkinSpin::SkinIndexOf(_skinName);
  _nameLabel->SetText(row.ShownSkinName(skinIndex));
  _nameRibbon->SetActive(true);
  DressBird(*_duplicateBird, animations.size() > 1 ? animations[1] : "");

  GlobalEventManager::Instance().OnTrackSkinUnlock(row.StoredSkinName(skinIndex));
  UserData::UpdateGachaSkinCount(true);
  const AppConfig& config = AppConfig::Instance();
  if (!config.IsFirstTimeGacha()) {
    CurrencyController::SpendCoinToPurchaseBooster(config.PriceToSpinBirdSkin());
  }
  // A gift's free roll covers one whole spin.
  if (PlayerData::GachaSkinBirdFreeCount.Get() > 0) PlayerData::GachaSkinBirdFreeCount.Add(-1);

  // Has to be read before GiveSkin below, which would make each new skin look like a duplicate.
  _isDuplicate = BirdSkinManager::userDataBirdSkin.IsUnlockBirdSkin(row.id, skinIndex);
  _duplicateLabel->SetText(_isDuplicate ? GameLanguage::Get("txt_duplicate", ": <sprite=19>X10")
                                        : GameLanguage::Get("txt_new_bird_skin"));
  _duplicateLabel->SetActive(true);
  const auto ribbon = static_cast<std::size_t>(_isDuplicate ? kDuplicateRibbon : kNewRibbon);
  // A layout with too few pictures keeps the one already on the ribbon.
  if (ribbon < ribbonTypes.size()) _ribbonImage->SetPicture(ribbonTypes[ribbon]);

  if (_isDuplicate) {
    // Only recorded here. The payment is made through the callback given to the crown bar, which
    // needs this id.
    _tokenDebt = OwedRewards::Record({REWARDGAINTYPE::ShardToken, _crownProgress->TokenStep()}).id;
  } else {
    BirdSkinManager::GiveSkin(row.id, skinIndex);
    ActionEvent::OnShowSkin();
    ActionEvent::OnUnlockNewSkin();
    ActionEvent::OnUpdateAchiviement("Fashionista", 1);
  }
  // The profile's spin button is refreshed after this count and the free rolls have changed, so
  // that it is updated from the new state.
  PlayerData::GachaSkinBirdFirstTime.Add(1);
  if (PopupProfile* profile = PopupProfile::Find()) {
    profile->UpdateButtonSpinText();
    profile->UpdateButtonSpinNoti();
  }
}

// A duplicate goes first to its token panel, where the bar moves up. A new skin goes to the crown
// panel if the bar is full, and otherwise closes the popup.
void PopupGachaOpenBirdSkin::Continue() {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayUIButtonClick();
  if (_isDuplicate) {
    sound.PlaySfxNoRewind(Const::SFX_SPAWN_COIN);
    ShowPanel(kDuplicateToToken);
    _crownProgress->UpdateSliderValue();
  } else if (!_crownProgress->IsFull()) {
    Close();
  } else {
    sound.PlaySfxNoRewind(Const::SFX_BLING);
    ShowPanel(kTokenToCrown);
  }
}

Node* PopupGachaOpenBirdSkin::Panel(const std::string& name) const {
  if (name == kDuplicateToToken) return _duplicateToToken.Get();
  if (name == kTokenToCrown) return _tokenToCrown.Get();
  if (name == kCrownToSkin) return _crownToSkin.Get();
  return nullptr;
}

void PopupGachaOpenBirdSkin::ShowPanel(const std::string& name) {
  Node* shown = Panel(name);
  // An unknown name changes nothing: the panel already open stays open.
  if (!shown) return;
  for (const char* other : {kDuplicateToToken, kTokenToCrown, kCrownToSkin}) {
    if (Node* panel = Panel(other); panel && panel != shown) panel->SetActive(false);
  }
  shown->SetActive(true);
  // The panel itself is switched on whole; only a child called "container" grows, and a panel
  // without one simply appears.
  if (Node* container = shown->Find("container")) {
    Tweens::Scale(Ref(container), 1, kPanelGrow).SetEase(Ease::OutBack);
  }
}

void PopupGachaOpenBirdSkin::HidePanel(const std::string& name) {
  Node* panel = Panel(name);
  if (!panel) return;
  panel->SetActive(false);
  // Leaves the container at three quarters, so the next ShowPanel has something to grow from.
  if (Node* container = panel->Find("container")) container->SetScale(kPanelRest);
}

void PopupGachaOpenBirdSkin::OpenPopup(const std::string& name) {
  SoundManager::Instance().PlayUIButtonClick();
  ShowPanel(name);
}

// Closing a panel moves the player on: tokens lead to the crown panel when the bar is full and
// otherwise out, and the crown panel adds the crown and then leaves. The remaining panel is just
// hidden.
void PopupGachaOpenBirdSkin::ClosePopup(const std::string& name) {
  SoundManager::Instance().PlayUIButtonClick();
  HidePanel(name);
  if (name == kDuplicateToToken) {
    _crownProgress->IsFull() ? ShowPanel(kTokenToCrown) : Close();
  } else if (name == kTokenToCrown) {
    _crownProgress->AddCrown();
    Close();
  }
}

void PopupGachaOpenBirdSkin::Close() {
  // Several paths end here, and a second call after the popup has gone must not repeat the sound
  // or the hide.
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  if (auto* hud = UIHomeManager::Find()) hud->IsGachaSkinBirdShown = false;
  // Without this the steps could go on rolling, or reach Reveal, behind a closing popup.
  _spin.Stop();
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceToken(true);
  ActionEvent::OnDisplayBalanceCrown(true);
  Hide([] { IAAManager::HideBanner(true, true); });
}

void PopupGachaOpenBirdSkin::BlockUI(bool value) { _block->SetActive(value); }

}  // namespace roost
