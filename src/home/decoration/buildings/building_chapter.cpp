/*
 * Gives the building in this layout the current chapter's data, and closes an area's celebration
 * by playing the final clip, pausing, and handing over to `ReturnToHome`.
 */
#include "home/decoration/buildings/building_chapter.h"

#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "home/decoration/buildings/building_manger.h"
#include "home/decoration/buildings/item_building.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/home_hud.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kTimeToAdmire = 1.5;

// Switches off the block that `BuildingManger::BringChest` put up. The closing event makes
// `BuildingManger` offer the new area.
void ReturnToHome() {
  Noti::Instance().DisplayBlock(false);
  // An area that was completed on arrival has kept the home screen waiting until now.
  HomeHud::AcceptTaps();
  HomeHud::SlideIn();
  ActionEvent::OnSetNewArea();
}

}  // namespace

ROOST_COMPONENT(BuildingChapter);

void BuildingChapter::Bind(Binder& bind) { bind.Field("item", _item); }

// In the area view the building keeps its default data, as it plays its final clip there instead
// of a saved stage.
void BuildingChapter::OnCreate() {
  if (!BuildingManger::isShow) SpawmBuilding();
}

void BuildingChapter::SpawmBuilding() {
  const ChapterData& chapter = ChapterManager::CurrentChapter();
  _item->Init({.indexChapter = ChapterManager::userDataGameChapter.chapterIndex,
               .key = chapter.chapterName,
               .Name = chapter.keyChapterName});
}

void BuildingChapter::PlayAnimFinal() {
  _item->PlayFinal([this] { Tweens::Delay(this, kTimeToAdmire, ReturnToHome); });
}

}  // namespace roost
