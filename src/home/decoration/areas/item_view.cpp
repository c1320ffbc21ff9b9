/*
 * Draws one area's card from the saved record and the chapter table. The first activation decides
 * whether the card is locked, and every activation refreshes the progress of the current chapter.
 * `SetUpComplete` can later turn the card to its completed state from outside, and the picture
 * follows the record's current chapter and stage.
 */
#include "home/decoration/areas/item_view.h"

#include <algorithm>

#include "data/language/game_language.h"
#include "framework/action_event.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {
namespace {

const UserDataGameChapter& Record() { return ChapterManager::userDataGameChapter; }

}  // namespace

ROOST_COMPONENT(ItemView);

void ItemView::Bind(Binder& bind) {
  bind.Field("topPic", _topPic);
  bind.Field("areaNameTxt", _areaNameTxt);
  bind.Field("noti", _noti);
  bind.Field("lock", _lock);
  bind.Field("inProgress", _inProgress);
  bind.Field("txtInProgress", _txtInProgress);
  bind.Field("progressBar", _progressBar);
  bind.Field("view", _view);
  bind.Handler("OnClickView", &ItemView::OnClickView);
  bind.Handler("ShowHome", &ItemView::ShowHome);
}

void ItemView::OnActivate() {
  const int done = Record().progressBuilding;
  const int tasks = ChapterManager::CurrentChapter().TaskCount();
  _txtInProgress->SetText(Format("{0}/{1}", done, tasks));
  // A chapter without tasks counts as full, which also avoids dividing by zero. Three of four
  // tasks give 0.75.
  _progressBar->SetValue(tasks > 0 ? static_cast<float>(done) / static_cast<float>(tasks) : 1);
  // Tasks are paid while the list is out of sight.
  if (_isReached) ShowReachedPicture();
}

void ItemView::OnFirstActive() {
  _areaNameTxt->SetText(GameLanguage::Get(Chapter().chapterName));
  const bool unbuilt =
      Record().StageOf(Chapter().chapterName) < ChapterManager::CurrentChapter().TaskCount();
  // A locked card lies past the current chapter and also has a stage below that chapter's task
  // count. With `chapterIndex` 2, card 3 at stage 0 of 5 is locked, while cards 0 to 2 are
  // reached.
  if (unbuilt && _id > Record().chapterIndex) {
    _topPic->SetPicture(Picture::Load(Chapter().imageLocked));
    SetUp(false, false);
  } else {
    _isReached = true;
    ShowReachedPicture();
    SetUp(true, !IsCompletedArea());
  }
}

const ChapterData& ItemView::Chapter() const { return ChapterDataSO::Instance().Row(_id); }

bool ItemView::IsCompletedArea() const { return _id != Record().chapterIndex; }

// Shows the view button even while the record still names this chapter as current. The picture is
// then the built one for its stage, as `ShowReachedPicture` goes by the index.
void ItemView::SetUpComplete() {
  _isReached = true;
  SetUp(true, false);
  ShowReachedPicture();
}

// Turns on one of three nodes: progress if `current`, whatever `value` says; otherwise the view
// button or the lock.
void ItemView::SetUp(bool value, bool current) {
  _view->SetActive(value && !current);
  _lock->SetActive(!value && !current);
  _inProgress->SetActive(current);
  _noti->SetActive(Record().IsShowNotiViewBuilding(_id));
}

void ItemView::ShowReachedPicture() {
  if (IsCompletedArea()) return _topPic->SetPicture(Picture::Load(Chapter().imageCompleted));
  // As far as the building on the home screen has gone, so that the two always agree.
  const int stage = std::clamp(Record().StageOf(Chapter().chapterName), 0, Chapter().TaskCount());
  // The clamp bounds the number in the picture's name: a saved stage of 7 in a chapter of 5 tasks
  // gives 5.
  _topPic->SetPicture(Picture::Load(Format(Chapter().imageBuilt, stage)));
}

void ItemView::OnClickView() {
  ActionEvent::OnClickBuildingId(_id);
  _noti->SetActive(false);
  ActionEvent::OnShowNotiAllViewArea();
}

void ItemView::ShowHome() {
  ActionEvent::OnExitAllPopup(ButtonType::Play);
  ActionEvent::OnChangePopup(ButtonType::Play);
}

}  // namespace roost
