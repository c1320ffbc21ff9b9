/*
 * Holds the one decoration record in static state, loads and saves it, and answers questions about
 * the current chapter. OnCreate ties event-hub events to the record's own operations through
 * Apply, which runs the operation, fits the result to the chapter tables and saves it. InitData
 * runs on first activation and does the same for the stored record before it picks the building.
 * The queries read the static record directly, so they rely on chapterIndex having been fitted
 * first.
 */
#include "home/decoration/chapters/chapter_manager.h"

#include <algorithm>

#include "framework/action_event.h"
#include "home/decoration/chapters/building_data.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

constexpr char kSaveChapter[] = "save_chapter";

// Brings a record into line with the current tables, which may have changed since it was saved.
// The index is clamped first because the task count is looked up by it. With 3 tasks, a progress
// of 5 becomes 3 and one of -2 becomes 0.
void FitToTables(UserDataGameChapter& record) {
  const ChapterDataSO& table = ChapterDataSO::Instance();
  record.chapterIndex = table.Clamp(record.chapterIndex);
  // A chapter without tasks may only mean that their table is missing, so its progress is kept.
  const int tasks = table.Row(record.chapterIndex).TaskCount();
  if (tasks > 0) record.progressBuilding = std::min(record.progressBuilding, tasks);
  record.progressBuilding = std::max(record.progressBuilding, 0);
  record.chapterCompleted = std::max(record.chapterCompleted, 0);
  // Gives each chapter an entry in both maps. They are filled with emplace, so an entry that
  // exists keeps its value and running this after each change loses nothing.
  for (int i = 0; i < table.Count(); ++i) {
    record.AddDataBuilding(table.Row(i).chapterName, 0);
    record.AddData(i, false);
  }
}

}  // namespace

ROOST_COMPONENT(ChapterManager);

template <class... Args>
void ChapterManager::Apply(Event<Args...>& event, void (UserDataGameChapter::*change)(Args...)) {
  // `change` is captured by value because the handler outlives this call. The fit comes before the
  // save, so an out-of-range value is not stored.
  event.Subscribe(this, [change](Args... args) {
    (userDataGameChapter.*change)(args...);
    FitToTables(userDataGameChapter);
    Save();
  });
}

void ChapterManager::OnCreate() {
  using Record = UserDataGameChapter;
  // Args is deduced from the event and from the operation alike, so the two must take the same
  // parameter types or the line does not compile.
  Apply(ActionEvent::OnUpdateChapterIndex, &Record::UpdateChapterIndex);
  Apply(ActionEvent::OnUpdateProgressBuilding, &Record::UpdateProgressBuilding);
  Apply(ActionEvent::OnResetProgressBuilding, &Record::ResetProgressBuilding);
  Apply(ActionEvent::OnUpdateBuildingNew, &Record::CompleteBuilding);
  Apply(ActionEvent::OnShowNotiView, &Record::OnCompleteBuilding);
  Apply(ActionEvent::OnClickBuildingId, &Record::OnClickBuildingId);
  Apply(ActionEvent::OnUpdateCompletedArea, &Record::UpdateCompletedArea);
}

void ChapterManager::Save() { SaveRecord(kSaveChapter, userDataGameChapter); }

void ChapterManager::Load() {
  userDataGameChapter =
      LoadRecord<UserDataGameChapter>(kSaveChapter).value_or(UserDataGameChapter{});
  FitToTables(userDataGameChapter);
}

void ChapterManager::InitData() {
  Load();
  // Writes back what Load has corrected, or the new record if there was none.
  Save();
  PickBuilding();
  // Set last, so that whoever sees the flag finds both the record and MyBuildingObj ready.
  IsLoadChapterDone = true;
}

void ChapterManager::PickBuilding() {
  MyBuildingObj = BuildingData::Instance().GetBuilding(userDataGameChapter.chapterIndex);
}

const ChapterData& ChapterManager::CurrentChapter() {
  return ChapterDataSO::Instance().Row(userDataGameChapter.chapterIndex);
}

bool ChapterManager::IsLastChapter() {
  return userDataGameChapter.chapterIndex >= ChapterDataSO::Instance().Count() - 1;
}

const DecorBuilding* ChapterManager::NextTask() {
  const ChapterData& chapter = CurrentChapter();
  const int next = userDataGameChapter.progressBuilding;
  // With 3 tasks, a progress of 2 gives the third task and a progress of 3 gives null. A chapter
  // without tasks gives null as well, so null alone does not prove that work was done.
  return next >= 0 && next < chapter.TaskCount() ? &chapter.decorBuildings[next] : nullptr;
}

bool ChapterManager::IsCompletionDue() {
  // The task count rules out an empty chapter, for which NextTask is null too. chapterCompleted is
  // a count and chapterIndex starts at 0: at index 2 a count of 2 means that this area is still
  // due, and raising it to 3 ends that.
  return CurrentChapter().TaskCount() > 0 && !NextTask() &&
         userDataGameChapter.chapterCompleted <= userDataGameChapter.chapterIndex;
}

}  // namespace roost
