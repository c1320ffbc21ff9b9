#include "events/bird_race/icon_bird_race.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "economy/rewards/icons/jumping_reward.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "framework/action_event.h"
#include "home/screen/home_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// From this step on the streak is worth keeping, and the badge turns green.
constexpr int kHotStep = 2;

}  // namespace

ROOST_COMPONENT(IconBirdRace);

void IconBirdRace::Bind(Binder& bind) {
  bind.Field("rewardTemplate", _rewardTemplate);
  BindLock(bind, "objTextTime");
  bind.Field("streakText", _streakText);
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
  ActionEvent::OnResetDataBirdRace.Subscribe(this, [this] { RestartCountdown(); });
  ActionEvent::OnSetCheckReward.Subscribe(this, [this](bool) { RestartCountdown(); });
}

void IconBirdRace::OnFirstActive() {
  const AppConfig& config = AppConfig::Instance();
  DisplayLock(config.IsLockBirdRaceButton(), config.LevelUnlockBirdRace);
  DisplayNoti();
  // Others climb past the player between wins; each visit home catches up, or tries again after
  // a request that failed, so that the race's end knows the place without the board.
  DataBirdRaceManager::FindMyPlace();
}

std::optional<DateTime> IconBirdRace::CountdownEnd() const {
  return DataBirdRaceManager::UserDataBirdRace._endTime;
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
  FlyIn(SpawnRewardCopy<RewardBirdRaceController>(_rewardTemplate));
}

}  // namespace roost
