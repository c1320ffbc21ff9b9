/*
 * Fills one row from its task data, the chapter's progress and the player's stars. InitTaskData
 * must run before the row first becomes active, because OnFirstActive compares the stored index
 * and price just once.
 */
#include "home/decoration/tasks/task_building_item.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kFadeTime = 0.7F;

}  // namespace

ROOST_COMPONENT(TaskBuildingItem);

void TaskBuildingItem::Bind(Binder& bind) {
  bind.Field("group", _group);
  bind.Field("icon", _icon);
  bind.Field("describeTxt", _describeTxt);
  bind.Field("costTxt", _costTxt);
  bind.Field("completeTask", _completeTask);
  bind.Field("shortTask", _shortTask);
  bind.Field("lock", _lock);
  bind.Field("starTrans", _starTrans);
}

void TaskBuildingItem::InitTaskData(TaskItemData data, const std::string& atlas) {
  _data = std::move(data);
  _icon->SetPicture(Picture::Load(atlas + "/" + _data.nameImg));
}

void TaskBuildingItem::OnFirstActive() {
  // Indices count from 0: with 2 tasks done, index 2 is next, and rows 0, 1 and 3 show the lock.
  const bool isNext = _data.index == ChapterManager::userDataGameChapter.progressBuilding;
  const bool canPay = PlayerData::Stars.Get() >= _data.StarToUpgrade;
  _lock->SetActive(!isNext);
  _completeTask->SetActive(isNext && canPay);
  _shortTask->SetActive(isNext && !canPay);
  _describeTxt->SetText(GameLanguage::Get(_data.desCribe));
  for (const Ref<Label>& cost : _costTxt) cost->SetText(Format("{0}", _data.StarToUpgrade));
}

// The row only turns transparent; removing it or moving on is left to the callback, which runs
// after the fade.
void TaskBuildingItem::OnCompleteTask(Action callback) {
  Tweens::Fade(_group, 0, kFadeTime).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

}  // namespace roost
