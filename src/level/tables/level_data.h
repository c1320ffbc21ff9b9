#pragma once

#include "level/tables/level.h"

namespace roost {

/// For authors: fills a level table from a spreadsheet, in place of the generator.
class LevelData {
 public:
  /// Downloads tab `sheetID` and rewrites the file `data`. A malformed row throws `JsonError`, and
  /// leaves the file as it was.
  void LoadData(std::string_view documentId);
  /// Reads rows from JSON text. Throws `JsonError`.
  void ReadLocalData(std::string_view text);
  /// The level numbered `id`, from 1; null when there is none.
  const Level* GetLevel(int id) const { return levelData.Find(id - 1); }

  std::string docID;
  int sheetID = 0;
  std::string data = "tables/levels.json";
  LevelDataSO levelData;
};

}  // namespace roost
