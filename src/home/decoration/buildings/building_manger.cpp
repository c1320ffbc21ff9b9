/*
 * Sets up the home screen's building and follows an area from its tasks to its chest. On creation
 * it brings the saved stage in line with the paid tasks, creates the building and chooses the task
 * button's label. On first activation it resumes a completion or a chest that is still due. While
 * the screen lives, events refresh the bar and dots or announce a new area.
 */
#include "home/decoration/buildings/building_manger.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/rewards/popup_claim_gift_building.h"
#include "home/decoration/tasks/progress_building.h"
#include "online/profile/profile_player_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kPauseBeforeChest = 0.5;

/// A task is saved when it is paid and its stage only seconds later, so a game that was closed in
/// between has a stage to make up.
void MatchStageToProgress() {
  const UserDataGameChapter& record = ChapterManager::userDataGameChapter;
  const std::string& key = ChapterManager::CurrentChapter().chapterName;
  if (record.StageOf(key) == record.progressBuilding) return;
  // With 5 tasks paid and stage 4 saved, the stage becomes 5.
  ChapterManager::userDataGameChapter.dataBuilding[key] = record.progressBuilding;
  ChapterManager::Save();
}

}  // namespace

ROOST_COMPONENT(BuildingManger);

void BuildingManger::Bind(Binder& bind) {
  bind.Field("bgImg", _bgImg);
  bind.Field("areaTxt", _areaTxt);
  bind.Field("areaProgress", _areaProgress);
  bind.Field("taskAnim", _taskAnim);
  bind.Field("notiTask", _notiTask);
  bind.Field("notiArea", _notiArea);
  bind.Field("newAreaClip", _newAreaClip);
}

void BuildingManger::OnCreate() {
  SingletonComponent::OnCreate();
  Init();
  ActionEvent::OnShowNotiTask.Subscribe(this, &BuildingManger::ShowNotiTask);
  ActionEvent::OnSetNewArea.Subscribe(this, &BuildingManger::SetNewArea);
  ShowNotiTask();
}

void BuildingManger::Init() {
  // Comes first, because the building created next reads its stage from the record.
  MatchStageToProgress();
  ChapterManager::MyBuildingObj.Instantiate(GetNode());
  // Keeps the automatic offers away from a chest that is still to come.
  DataManager::IsShowingBuilding =
      ChapterManager::IsCompletionDue() || ChapterManager::IsChestOwed.Get();
  // The area's number stays on the label while a task is left or a chest is to come. `SetNewArea`
  // would also clear `IsShowingBuilding`, so it must not run while a chest is due.
  if (ChapterManager::NextTask() || DataManager::IsShowingBuilding) {
    ChangeText();
  } else {
    SetNewArea();
  }
}

void BuildingManger::OnFirstActive() {
  // `CompleteArea` brings the chest itself, so returning here keeps it from being brought twice.
  // The next line serves a chest left owing by an earlier completion.
  if (ChapterManager::IsCompletionDue()) return CompleteArea();
  if (ChapterManager::IsChestOwed.Get()) BringChest();
}

void BuildingManger::OnDestroy() { DataManager::IsShowingBuilding = false; }

void BuildingManger::SetBG(Picture picture) { _bgImg->SetPicture(picture); }

// The completed-area event carries the difference between this area's number and the count so far.
// At `chapterIndex` 3, a `chapterCompleted` of 3 sends 1, and one of 2 sends 2.
void BuildingManger::CompleteArea() {
  const int chapter = ChapterManager::userDataGameChapter.chapterIndex;
  ActionEvent::OnShowNotiView(chapter);
  ActionEvent::OnShowViewBuilding(chapter);
  ActionEvent::OnShowNotiAllViewArea();
  // Up to this area, so that a record whose count has fallen behind does not pay its chest twice.
  ActionEvent::OnUpdateCompletedArea(chapter + 1 -
                                     ChapterManager::userDataGameChapter.chapterCompleted);
  ProfilePlayerManager::Instance().UpdateCompleteAreaInProfile();
  // Set before the pause, so that a home screen closed before the chest appears leaves the debt
  // for `OnFirstActive` to find.
  ChapterManager::IsChestOwed.Set(true);
  BringChest();
}

void BuildingManger::BringChest() {
  Noti::Instance().DisplayBlock(true);
  Tweens::Delay(this, kPauseBeforeChest, [] { PopupClaimGiftBuilding::Instance().Show(); });
}

void BuildingManger::ShowNotiTask() {
  // The bar is updated ahead of the tutorial check, so it moves even while the dots are held back.
  _areaProgress->InitValueProgress(ChapterManager::CurrentChapter().TaskCount());
  _areaProgress->CallProgress();
  if (!DataManager::UserTutorialData.isShowNotiTaskBuilding) return;
  const DecorBuilding* next = ChapterManager::NextTask();
  // A next task costing 3 stars lights its dot at 3 stars but not at 2. With no task left, the
  // area dot lights instead.
  _notiTask->SetActive(next && PlayerData::Stars.Get() >= next->Stars);
  _notiArea->SetActive(!next);
}

void BuildingManger::SetNewArea() {
  _areaTxt->SetText(GameLanguage::Get("txt_building_new_area"));
  _taskAnim->Play(_newAreaClip, true);
  DataManager::IsShowingBuilding = false;
}

void BuildingManger::ChangeText() {
  // Indices start at 0, so the first chapter reads as area 1.
  const int number = ChapterManager::userDataGameChapter.chapterIndex + 1;
  _areaTxt->SetText(GameLanguage::Get("txt_building_area", number));
}

}  // namespace roost
