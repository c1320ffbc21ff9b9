#pragma once

#include "home/decoration/chapters/chapter_data.h"
#include "home/decoration/chapters/user_data_game_chapter.h"
#include "platform/layout/template.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// Keeps the decoration record. Others read it directly and change it through the event hub; each
/// change is saved, with the chapter and its progress held within the tables.
class ChapterManager : public Component {
 public:
  static inline UserDataGameChapter userDataGameChapter;
  /// The building of the current chapter.
  static inline Template MyBuildingObj;
  static inline bool IsLoadChapterDone = false;
  /// From the counting of an area until its chest is claimed, so that quitting does not lose it.
  static constexpr StoredFlag IsChestOwed{"area_chest_owed"};

  static void Save();
  /// A record that is missing or unreadable gives a new player's.
  static void Load();
  static void InitData();
  /// Sets `MyBuildingObj` from the record.
  static void PickBuilding();

  static const ChapterData& CurrentChapter();
  static bool IsLastChapter();
  /// Null once every task of the current chapter is done.
  static const DecorBuilding* NextTask();
  /// Every task is done, and the area has not been counted or rewarded yet.
  static bool IsCompletionDue();
  static bool OnShowNotiViewBuilding(int key) {
    return userDataGameChapter.IsShowNotiViewBuilding(key);
  }

 private:
  void OnCreate() override;
  void OnFirstActive() override { InitData(); }

  template <class... Args>
  void Apply(Event<Args...>& event, void (UserDataGameChapter::*change)(Args...));
};

}  // namespace roost
