#pragma once

#include "level/tables/level.h"

namespace roost {

/// A table of levels for quests, and the stored draw of the current one.
class QuestLevelData {
 public:
  /// Throws `ContentError` for a malformed row.
  void ReadLocalData();
  void ClearLevelData() { levelDataSO.levels.clear(); }
  const std::vector<Level>& GetLevelList() const { return levelDataSO.levels; }
  /// Null for an index outside the table.
  const Level* GetLevel(int index) const { return levelDataSO.Find(index); }

  /// The stored index, drawn afresh when `renew` is set or there is none.
  static int GetRandomLevelIndex(bool renew);

  std::string textAsset = "tables/levels.json";
  LevelDataSO levelDataSO;
};

}  // namespace roost
