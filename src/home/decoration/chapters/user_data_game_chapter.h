#pragma once

#include <map>
#include <string>

#include "platform/core/json_record.h"

namespace roost {

/// All of the player's progress in decorating. Its operations do not save it.
struct UserDataGameChapter {
  int chapterIndex = 0;
  /// The tasks of the current chapter that are paid for, and so the index of the next one.
  int progressBuilding = 0;
  int chapterCompleted = 0;
  /// By chapter name: how many stages of its building have played.
  std::map<std::string, int> dataBuilding;
  /// By chapter index: complete, and not looked at since.
  std::map<int, bool> data;

  void UpdateChapterIndex(int value);
  void UpdateProgressBuilding(int value);
  void ResetProgressBuilding() { progressBuilding = 0; }
  void UpdateCompletedArea(int value);

  void AddDataBuilding(const std::string& key, int value) { dataBuilding.emplace(key, value); }
  void CompleteBuilding(const std::string& key, int value);
  int StageOf(const std::string& key) const;

  void AddData(int key, bool value) { data.emplace(key, value); }
  void OnCompleteBuilding(int key) { data[key] = true; }
  void OnClickBuildingId(int key) { data[key] = false; }
  bool IsShowNotiViewBuilding(int key) const { return data.contains(key) && data.at(key); }
  /// Whether any completed area has not been looked at.
  bool OnCompleteChapter() const;

  JSON_MEMBERS(chapterIndex, progressBuilding, chapterCompleted, dataBuilding, data)
};

}  // namespace roost
