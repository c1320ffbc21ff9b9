#pragma once

#include <string>
#include <vector>

#include "platform/core/json_record.h"

namespace roost {

/// One decoration task.
struct DecorBuilding {
  /// The number of its chapter, from 1.
  int id = 0;
  /// Of its picture.
  std::string Name;
  int Stars = 0;
  /// The text key of its description.
  std::string Task;
};

/// One chapter, which the player knows as an area.
struct ChapterData {
  /// The text key of its name, and the key of its stage in the saved record.
  std::string chapterName;
  /// What the names of its stage sounds begin with.
  std::string keyChapterName;
  /// The row of the bird table whose bird celebrates its completion.
  int birdWinIndex = 0;
  std::string imageLocked;
  std::string imageInProgress;
  /// The card as it stands after `{0}` tasks: what the current area's card shows, to match the
  /// building on the home screen.
  std::string imageBuilt;
  std::string imageCompleted;
  /// In the order in which they are done. `BuildingData` fills it.
  std::vector<DecorBuilding> decorBuildings;

  int TaskCount() const { return static_cast<int>(decorBuildings.size()); }

  JSON_MEMBERS(chapterName, keyChapterName, birdWinIndex, imageLocked, imageInProgress, imageBuilt,
               imageCompleted)
};

/// The chapter table, tables/chapters.json. A chapter's index is its place here.
struct ChapterDataSO {
  static ChapterDataSO& Instance();

  int Count() const { return static_cast<int>(chapterDatas.size()); }
  /// An index outside the table is logged and gives the nearest chapter.
  int Clamp(int index) const;
  const ChapterData& Row(int index) const { return chapterDatas[Clamp(index)]; }

  std::vector<ChapterData> chapterDatas;
};

}  // namespace roost
