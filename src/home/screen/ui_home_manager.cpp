/*
 * Drives the home screen's HUD: it fills the texts and profile button, shows icons by their unlock
 * gates, and moves everything in and out. OnCreate starts the first slide in, and OnFirstActive
 * settles what is visible. HudSlide moves the groups, while the save-the-birds widget has its own
 * growth tween here that must be started and stopped along with them. The level text depends on a
 * difficulty tag held in GlobalSetting, which InitText sets before ChangeText reads it.
 */
#include "home/screen/ui_home_manager.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "events/icons/icon_event_base.h"
#include "events/quest_book/nearest_quest.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "framework/skeletal/anim_base.h"
#include "framework/toasts/noti.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "online/profile/profile_pictures.h"
#include "online/profile/profile_player_manager.h"
#include "online/social/facebook_login_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kUnblockDelay = 0.1F;
constexpr float kReloadDelay = 1;
/// The save-the-birds widget grows in from this.
constexpr float kSaveBirdParkedScale = 0.75F;

}  // namespace

ROOST_COMPONENT(UIHomeManager);

void UIHomeManager::Bind(Binder& bind) {
  _slide.Bind(bind);
  bind.Field("levelText", _levelText);
  bind.Field("homeTutorial", _homeTutorial);
  bind.Field("shopHolder", _shopHolder);
  bind.Field("coinRewardHolder", _coinRewardHolder);
  bind.Field("notiViewArea", _notiViewArea);
  bind.Field("myBirdHand", _myBirdHand);
  bind.Field("playPanel", _playPanel);
  BindEventIcons(bind, _iconEvents);
  bind.Field("profileHolder", _profileHolder);
  bind.Field("profileAvatar", _profileAvatar);
  bind.Field("profileFrame", _profileFrame);
  bind.Field("nearestQuest", _nearestQuest);
  bind.Field("luckyWheelHolder", _luckyWheelHolder);
  bind.Field("saveBirdHolder", _saveBirdHolder);
}

void UIHomeManager::OnCreate() {
  FacebookLoginManager::Instance().OnFaceBookLoginComplete.Subscribe(this, [] {
    GlobalSetting::Instance().SetLoadingAnim(false);
    Noti::Instance().ShowNoti(FacebookLoginManager::Instance().ShowText());
  });
  ActionEvent::OnShowNotiAllViewArea.Subscribe(this, &UIHomeManager::SetNotiViewArea);
  MoveInIcon(0);
}

void UIHomeManager::OnFirstActive() {
  InitText();
  _shopHolder->SetActive(AppConfig::UnlockShop());
  _coinRewardHolder->SetActive(AppConfig::UnlockShop());
  SetIconEventSaveBird();
  _luckyWheelHolder->SetActive(AppConfig::UnlockEventSaveBird());
  // A slot may be empty, hence the test before asking whether its event is open.
  for (const Ref<IconEventBase>& icon : _iconEvents) {
    if (icon) icon->SetActive(icon->IsOpen());
  }
  ChangeAvatar();
  SetNotiViewArea();
}

void UIHomeManager::SetIconEventSaveBird() {
  // MoveInIcon tests this same gate before growing the widget; change both together, or the widget
  // will show in one case and not the other.
  _saveBirdHolder->SetActive(AppConfig::UnlockCoinReward());
}

void UIHomeManager::InitText() {
  ActionEvent::OnChangeScene(SCENE::HOME);
  // Levels count from 1 and the lookup from 0, so level 7 asks for index 6. The floor of 0 keeps a
  // stored level of 0 from asking for -1.
  GlobalSetting::TagLevelType =
      DataManager::GetLevelDifficultyTag(std::max(PlayerData::HighestLevel.Get() - 1, 0));
  ChangeText();
}

void UIHomeManager::ChangeText() {
  std::string text = GameLanguage::Get("txt_level", PlayerData::HighestLevel.Get());
  const TAGLEVEL tag = GlobalSetting::TagLevelType;
  // A hard or super hard level gets a second, smaller line with its difficulty; other tags leave
  // the level line alone.
  if (tag == TAGLEVEL::HARD || tag == TAGLEVEL::SUPERHARD) {
    const char* key = tag == TAGLEVEL::HARD ? "txt_difficulty_hard" : "txt_difficulty_hard_super";
    text += "<br><size=48>" + GameLanguage::Get(key) + "</size>";
  }
  _levelText->SetText(text);
}

void UIHomeManager::ChangeAvatar() {
  // Only the holder depends on the level. The picture and frame below are set even while it is
  // hidden.
  _profileHolder->SetActive(PlayerData::HighestLevel.Get() >= Const::LEVEL_UNLOCK_PROFILE);
  const UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  _profileAvatar->SetPicture(ProfilePictures::Avatar(profile.avatar));
  ProfilePictures::DressFrame(_profileFrame->SkeAnim(), profile.frame);
}

void UIHomeManager::SetNotiViewArea() {
  _notiViewArea->SetActive(ChapterManager::userDataGameChapter.OnCompleteChapter());
}

void UIHomeManager::MoveInIcon(float delay) {
  if (_nearestQuest) _nearestQuest->Reset();
  ActiveBalance();
  ActionEvent::OnMoveBalance(delay);
  _slide.MoveIn(delay);
  // A growth left from an earlier call would fight the new one over the scale. The widget restarts
  // at 0.75 and, if it was hidden, appears only when the delay is over and the tween starts.
  _saveBirdGrow.Kill();
  _saveBirdHolder->SetScale(kSaveBirdParkedScale);
  if (AppConfig::UnlockCoinReward()) {
    const Ref<Node> widget = _saveBirdHolder;
    _saveBirdGrow = Tweens::Scale(widget, 1, _slide.Duration())
                        .SetEase(Ease::OutBack)
                        .SetDelay(delay)
                        .OnStart([widget] { widget->SetActive(true); });
  }
}

void UIHomeManager::MoveOutIcon(Action callBack) {
  if (_nearestQuest) _nearestQuest->SetScale(0, 0, 0);
  ActionEvent::OnActiveBalanceG(false);
  // Killed before the widget is hidden: a growth still waiting out its delay would otherwise
  // switch the widget on again after the HUD has left.
  _saveBirdGrow.Kill();
  _saveBirdHolder->SetActive(false);
  _slide.MoveOut(std::move(callBack));
}

// Sets each balance explicitly, on or off, so the result does not depend on what another panel was
// showing.
void UIHomeManager::ActiveBalance() {
  ActionEvent::OnSetLayerCanvasBallance(false);
  ActionEvent::OnActiveBalanceG(true);
  ActionEvent::OnDisplayBalanceCoin(true);
  ActionEvent::OnDisplayBalanceLive(true);
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceToken(false);
  ActionEvent::OnDisplayBalanceCrown(false);
  ActionEvent::OnDisPlayBalanceStar(true);
  ActionEvent::OnDisplayBalanceAdTicket(false);
}

// The block is lifted 0.1 seconds later whether the pointer is being shown or hidden.
void UIHomeManager::ShowHomeTutorial(bool show) {
  _homeTutorial->SetActive(show);
  After(kUnblockDelay, [] { Noti::Instance().DisplayBlock(false); });
}

void UIHomeManager::SpwamIconEvent(const Template& icon, REWARDEVENT type) {
  Noti::Instance().DisplayBlock(true);
  // The coroutine takes its template by value, as it can outlive the reference passed in here.
  Run(FlyEventIcon(icon, type));
}

// The icon in the column is laid out, still too small to see, before the copy sets off for it.
Steps UIHomeManager::FlyEventIcon(Template icon, REWARDEVENT type) {
  Ref<IconEventBase> copy(icon.Instantiate<IconEventBase>(*_playPanel));
  // Half the canvas size is its middle: 1080 by 1920 gives (540, 960).
  copy->GetNode().SetWorldPosition(Stage::CanvasSize() / 2);
  Ref<IconEventBase> place(EventIconOf(_iconEvents, type));
  if (place) {
    place->SetActive(true);
    place->GetNode().SetScale(0);
  }
  // The column needs a frame to make room for the icon just switched on; read sooner, its position
  // could be out of date.
  co_await NextFrame();
  // The copy may have been destroyed during that frame, for instance with the screen.
  if (!copy) co_return;
  // With no place in the column for this event, the copy's target is where it already stands.
  const Vec2 target = place ? place->GetNode().WorldPosition() : copy->GetNode().WorldPosition();
  // Both references are held by value and tested again on landing, since either node may be gone
  // by then. The copy is removed before the real icon returns to full size, so the two are not
  // seen together.
  copy->MovementUnlock(target, [copy, place] {
    if (copy) copy->GetNode().Destroy();
    if (!place) return;
    place->GetNode().SetScale(1);
    IconEventBase::SetNewTransScale(place->GetNode());
  });
}

// The delayed step captures nothing, so it does not need this object to still exist when the
// second is up.
void UIHomeManager::LoadScene() {
  GlobalSetting::Instance().SetLoadingAnim(true);
  // Ownerless, or leaving the screen meanwhile would leave the spinner up for good.
  Tweens::Delay(kReloadDelay, [] {
    GlobalSetting::Instance().SetLoadingAnim(false);
    CurrencyController::GetCoin();
    Manager::Load(Const::SCENE_HOME);
  });
}

// Uses the loading text, a separate switch from the spinner in LoadScene, so HideLoadingAd has to
// end it.
void UIHomeManager::ShowLoadingAd() { GlobalSetting::Instance().SetLoadingText(true); }

void UIHomeManager::HideLoadingAd() { GlobalSetting::Instance().SetLoadingText(false); }

}  // namespace roost
