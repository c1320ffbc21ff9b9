/*
 * Plays the clips of a chapter's rig, either at home or in the area view. At home the building
 * catches up with its saved stage, `ShowInfor` plays a newly paid one, and `FinishStage` leads on
 * to the chest or the next lesson. In the area view the final clip runs at once. Events inside the
 * clips time the effects, and subclasses change the idles and backgrounds.
 */
#include "home/decoration/buildings/item_building.h"

#include <limits>

#include "data/hub/data_manager.h"
#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "framework/skeletal/anim_base.h"
#include "framework/toasts/noti.h"
#include "home/decoration/areas/d_building_manger.h"
#include "home/decoration/buildings/building_manger.h"
#include "home/decoration/buildings/building_resident.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/home_hud.h"
#include "home/decoration/tasks/popup_task_decor.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr char kEventVfx[] = "VFX";
constexpr char kEventFinal[] = "FINAL";
constexpr float kCatchUpSpeed = 20;
constexpr float kPauseBeforeNextLesson = 1;

}  // namespace

ROOST_COMPONENT(ItemBuilding);

void ItemBuilding::Bind(Binder& bind) {
  bind.Field("animBase", _animBase);
  bind.Field("effectObj", _effectObj);
  bind.Field("finalObj", _finalObj);
  bind.Optional("resident", _residents);
  bind.Field("bgSprite", _bgSprite);
  bind.Field("numberIlde", _numberIlde);
  bind.Field("numberFinal", _numberFinal);
  bind.Field("finalIdle", _finalIdle);
  bind.Field("indexSound", _indexSound);
}

void ItemBuilding::OnFirstActive() {
  if (!BuildingManger::isShow) {
    ShowResidents(Stage());
    return ShowAtHome();
  }
  PlayThemeSound();
  if (auto* view = DBuildingManger::Find()) view->SetBG(ViewBackground());
  // The largest int reaches every resident's `_fromStage`, so all the birds are there.
  ShowResidents(std::numeric_limits<int>::max());
  SetAnim(_numberFinal, 1, false, {});
}

void ItemBuilding::ShowAtHome() {
  // Stage n is built by clip n - 1, so stage 3 plays clip 2, and stage 0 plays nothing.
  if (Stage() > 0) SetAnim(Stage() - 1, kCatchUpSpeed, false, {});
  SetHomeBackground(_bgSprite);
}

int ItemBuilding::IdleAfter(int value) const {
  // With `_numberIlde` 4, clips 4 and 6 both lead to idle 5, and other clips lead to none.
  return value == _numberIlde || value == _numberIlde + 2 ? _numberIlde + 1 : kNoClip;
}

void ItemBuilding::SetAnim(int value, float time, bool isVfx, Action callBack) {
  // The idle is chosen when the clip ends, not when it starts, so an override that reads `Stage()`
  // sees the record as it is by then.
  const auto onComplete = [this, value, callBack] {
    Call(callBack);
    if (const int idle = IdleAfter(value); idle != kNoClip) _animBase->SetAnimation(idle, true);
  };
  const auto onVfx = [this, isVfx] {
    if (isVfx) DisplayVfx();
  };
  const auto onFinal = [this] {
    // At home `PlayFinal` sets off these effects itself when its clip ends.
    if (BuildingManger::isShow) DisplayFinalVfx();
  };
  // A request for the current clip would be ignored, and the stage would never end.
  _animBase->CurrentAnim.clear();
  _animBase->SetAnimation(value, false, time, onComplete, kEventVfx, onVfx, kEventFinal, onFinal);
  // Clips count from 0 and sounds from 1: clip 0 of a building named "Farm" plays "Farm_1".
  if (isVfx) SoundManager::Instance().PlaySfxRewind(Format("{0}_{1}", _data.Name, value + 1));
}

// The event goes out before the clip starts. `DisplayVfx` reads the stage from the record later,
// when the clip reaches its effects.
void ItemBuilding::ShowInfor(int level) {
  ActionEvent::OnUpdateBuildingNew(_data.key, 1);
  SetAnim(level, 1, true, [this] { FinishStage(); });
}

void ItemBuilding::FinishStage() {
  HomeHud::SlideIn();
  // Completion is checked first, so an area's last stage leads to the chest and not to the
  // tutorial's task popup.
  if (ChapterManager::IsCompletionDue()) {
    BuildingManger::Instance().CompleteArea();
  } else if (!DataManager::UserTutorialData.isBuilding4) {
    Noti::Instance().DisplayBlock(true);
    Tweens::Delay(this, kPauseBeforeNextLesson, [] { PopupTaskDecor::Instance().Show(false); });
  }
}

// Drives the rig directly, so `_finalIdle` follows instead of the clip from `IdleAfter`.
// `callBack` runs last, once that idle is looping.
void ItemBuilding::PlayFinal(Action callBack) {
  PlayThemeSound();
  _animBase->CurrentAnim.clear();
  _animBase->SetAnimation(_numberFinal, false, 1, [this, callBack] {
    DisplayFinalVfx();
    _animBase->SetAnimation(_finalIdle, true);
    Call(callBack);
  });
}

void ItemBuilding::DisplayVfx() {
  for (const Ref<Particles>& effect : _effectObj) effect->Play();
  SoundManager::Instance().CompleteBuilding();
  for (const Ref<BuildingResident>& resident : _residents) resident->Greet(Stage());
}

void ItemBuilding::DisplayFinalVfx() {
  _finalObj->Play();
  SoundManager::Instance().CompleteBuilding();
}

void ItemBuilding::PlayThemeSound() const {
  SoundManager::Instance().PlaySfxRewind(Format("BuildingChapter{0}", _indexSound));
}

void ItemBuilding::ShowResidents(int stage) {
  for (const Ref<BuildingResident>& resident : _residents) resident->ShowAt(stage);
}

// Looked up on each call, so it follows the record while the building is on screen.
int ItemBuilding::Stage() const { return ChapterManager::userDataGameChapter.StageOf(_data.key); }

void ItemBuilding::SetHomeBackground(Picture picture) {
  if (auto* home = BuildingManger::Find()) home->SetBG(picture);
}

}  // namespace roost
