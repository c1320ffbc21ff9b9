/*
 * Runs one tab of the bar: its look, its size, its lock and its dot. The bar calls OnActive and
 * OnDeActive, which share SetChosen; growing is animated, while shrinking happens at once. The
 * Quest and Collection tabs also refresh their dot when an event asks for it, and the Collection
 * refresh unlocks birds on the way.
 */
#include "home/screen/home_button.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "events/achievements/achiviement_manager.h"
#include "events/tasks/quest_manager.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/arrangement.h"

namespace roost {
namespace {

struct BirdMilestone {
  int level;
  int birdId;
};

// A level may have several rows: 5 brings birds 3 and 4.
constexpr BirdMilestone kBirdMilestones[] = {{5, 3},  {5, 4},  {15, 5},   {30, 6},  {30, 7},
                                             {50, 8}, {80, 9}, {120, 10}, {180, 11}};

}  // namespace

ROOST_COMPONENT(HomeButton);

void HomeButton::Bind(Binder& bind) {
  bind.Field("buttonType", buttonType);
  bind.Field("levelUnlock", LevelUnlock);
  bind.Field("chosenLook", _chosenLook);
  bind.Field("plainLook", _plainLook);
  bind.Field("dot", _dot);
  bind.Field("lock", _lock);
  bind.Field("plainSize", _plainSize);
  bind.Field("chosenSize", _chosenSize);
  bind.Field("duration", _duration);
}

void HomeButton::OnCreate() {
  _lock->SetActive(!IsUnlock());
  _plainLook->SetActive(IsUnlock());
}

void HomeButton::OnFirstActive() {
  // A Quest tab that is still locked at this point neither updates its dot nor subscribes.
  if (buttonType == ButtonType::Quest && IsUnlock()) {
    DisplayNotiQuest();
    ActionEvent::OnNotiQuest.Subscribe(this, &HomeButton::DisplayNotiQuest);
  } else if (buttonType == ButtonType::Collection) {
    ShowMyBirdNotiIcon();
    ActionEvent::OnShowMyBirdNotiIcon.Subscribe(this, &HomeButton::ShowMyBirdNotiIcon);
  }
}

bool HomeButton::IsShown() const { return GetNode().Get<Unarranged>() == nullptr; }

// Scales the stored sizes, so that later choosing keeps the fit, and the current width, so that it
// shows now. Calls add up: 0.9 twice leaves 0.81 of the width.
void HomeButton::FitWidth(float scale) {
  _plainSize.x *= scale;
  _chosenSize.x *= scale;
  GetNode().sizeDelta.x *= scale;
}

bool HomeButton::IsUnlock() const { return PlayerData::HighestLevel.Get() >= LevelUnlock; }

void HomeButton::OnActive() {
  SetChosen(true);
  _tween = Tweens::Size(GetNode(), _chosenSize, _duration).SetEase(Ease::Linear);
}

void HomeButton::OnDeActive() {
  SetChosen(false);
  GetNode().sizeDelta = _plainSize;
}

void HomeButton::SetChosen(bool chosen) {
  // A growth still running would otherwise keep resizing the tab after OnDeActive has set the
  // plain size.
  _tween.Kill();
  _chosenLook->SetActive(chosen);
  _plainLook->SetActive(!chosen);
}

void HomeButton::DisplayNotiQuest() {
  _dot->SetActive(QuestManager::CompleteQuest() || AchiviementManager::CompleteAchievement());
}

void HomeButton::ShowMyBirdNotiIcon() {
  // Comes before the early return, so birds are unlocked even when the dot is not due.
  OnUnlockBird();
  if (PlayerData::HighestLevel.Get() <= 1 || !DataManager::UserTutorialData.isShowNotiMyBird)
    return;
  _dot->SetActive(BirdSkinManager::IsUnlockNewBird() || AppConfig::Instance().IsFirstTimeGacha());
  if (GlobalSetting::CurrentPopup != POPUP::MYBIRD) return;
  if (PopupProfile* collection = PopupProfile::Find()) collection->UpdateButtonSpinNoti();
}

void HomeButton::OnUnlockBird() {
  for (const auto [level, birdId] : kBirdMilestones) {
    // Needs the exact level, and the loop goes on after a match because the next row may share it.
    if (level == PlayerData::HighestLevel.Get()) BirdSkinManager::UnlockBird(birdId);
  }
}

}  // namespace roost
