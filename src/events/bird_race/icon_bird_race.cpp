#include "events/bird_race/icon_bird_race.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "economy/rewards/icons/jumping_reward.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "home/screen/home_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kBadgeTime = 2;
/// From this step on the streak is worth keeping, and the badge turns green.
constexpr int kHotStep = 2;

}  // namespace

ROOST_COMPONENT(IconBirdRace);

void IconBirdRace::Bind(Binder& bind) {
  bind.Field("rewardTemplate", _rewardTemplate);
  bind.Field("objTextTime", objTextTime);
  bind.Field("objLockIcon", objLockIcon);
  bind.Field("streakText", _streakText);
  bind.Field("txtButtonLocked", txtButtonLocked);
  bind.Field("notiObj", _notiObj);
  bind.Field("notiStartObj", _notiStartObj);
  bind.Field("notilst", _notilst);
  bind.Field("notiImg", _notiImg);
  bind.Field("redColor", _redColor);
  bind.Field("greenColor", _greenColor);
  bind.Field("blueColor", _blueColor);
}

bool IconBirdRace::IsOpen() const { return DataManager::UserTutorialData.isUnlockBirdRace; }

void IconBirdRace::OnClick() {
  if (HomeManager* home = HomeManager::Find()) home->OnClickBirdRace();
}

// The manager, made before any screen, has changed the record by the time this hears of it.
void IconBirdRace::OnCreate() {
  ActionEvent::OnSetCheckShowPopup.Subscribe(this, [this](bool) { DisplayNoti(); });
  // A new race starts when it is announced, and when the last one's chest is opened: this icon may
  // be made long before either, when the record it was made with had already ended.
  ActionEvent::OnResetDataBirdRace.Subscribe(this, [this] { DisplayTime(); });
  ActionEvent::OnSetCheckReward.Subscribe(this, [this](bool) { DisplayTime(); });
}

// Nothing counts down out of view, so the countdown starts again whenever the icon comes into
// view, as when the announcement flies it in.
void IconBirdRace::OnActivate() { DisplayTime(); }

void IconBirdRace::OnFirstActive() {
  const AppConfig& config = AppConfig::Instance();
  if (config.IsLockBirdRaceButton()) {
    txtButtonLocked->SetText(
        Format("{0}<br>{1}", GameLanguage::Get("txt_level_only"), config.LevelUnlockBirdRace));
    objTextTime->SetActive(false);
    objLockIcon->SetActive(true);
  }
  DisplayNoti();
  // Others climb past the player between wins; each visit home catches up, or tries again after
  // a request that failed, so that the race's end knows the place without the board.
  DataBirdRaceManager::FindMyPlace();
}

void IconBirdRace::DisplayTime() {
  auto* clock = GetNode().FindInChildren<EventTime>();
  if (clock && clock->GetNode().IsActive()) {
    clock->DisplayTime(DataBirdRaceManager::UserDataBirdRace._endTime);
  }
}

void IconBirdRace::DisplayNoti() {
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  _notiStartObj->SetActive(!race.isCheckClickPlay);
  if (!race.isCheckClickPlay || race.GetCheckEnd() || race.DartsLevels < 1) {
    _notiObj->SetActive(false);
    return;
  }
  _notiObj->SetActive(true);
  _streakText->SetText(Format("X{0}", DataBirdRaceManager::GetCurrentStreak()));
  const auto [picture, color] = race.ProcessSeyes >= kHotStep ? std::pair{1, _greenColor}
                                : race.FirstTry >= 1          ? std::pair{2, _redColor}
                                                              : std::pair{0, _blueColor};
  if (static_cast<std::size_t>(picture) < _notilst.size()) _notiImg->SetPicture(_notilst[picture]);
  _streakText->color = color;
}

void IconBirdRace::Init(int value) {
  SetValueText(value);
  DisplayNoti();
  auto& copy = _rewardTemplate.Instantiate<RewardBirdRaceController>(*GetNode().Parent());
  copy.Init(OriginalPosTrans ? OriginalPosTrans->anchoredPosition : GetNode().anchoredPosition);
  const Vec2 target = TargetTrans ? TargetTrans->WorldPosition() : GetNode().WorldPosition();
  copy.Movement(target, [this] {
    SetNewTransScale(GetNode());
    DisplayValueObj(true);
    After(kBadgeTime, [this] { Hide(); });
  });
}

}  // namespace roost
