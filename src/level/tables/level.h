#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/game_types.h"

namespace roost {

class Json;

/// The cells of one wave: branch after branch, each from the bottom up, -1 for an empty slot.
struct DataLevelGen {
  std::vector<int> Datas;
};

/// One row of a level table: a level of one or more waves. Asking for a wave that it lacks is
/// logged, and gives 0 or no cells.
struct Level {
  Level() = default;
  /// Throws `JsonError` when a key is missing or a number is none.
  explicit Level(const Json& row);

  int getSlot(int wave) const;
  int getBranch(int wave) const;
  const std::vector<int>& getLevelData(int wave) const;
  int getSumMove() const { return TotalMoves; }
  int WaveCount() const { return static_cast<int>(datas.size()); }

  /// The base of the move budget for the cells as they stand.
  int CountMoves(bool hidden) const;
  /// The tag of the first wave that has one.
  TAGLEVEL DifficultyTag() const;
  /// Why the row cannot be played, naming the wave; empty when it can.
  std::string Problem() const;

  static MODEGAME GetModeType(std::string_view text);

  int level = 0;
  std::string dataRaw;
  std::vector<int> branch;
  std::vector<int> branchVolume;
  std::vector<DataLevelGen> datas;
  std::vector<int> Moves;
  /// 0 until the record is formatted for play.
  int TotalMoves = 0;
};

/// Holds the records of one table.
struct LevelDataSO {
  /// An index outside the table is logged, and gives null.
  const Level* Find(int index) const;

  std::vector<Level> levels;
};

/// The rows of a table among the content; none when it is absent or blank. Throws `ContentError`,
/// naming the file and the row, when one is malformed or cannot be played.
std::vector<Level> ReadLevelTable(std::string_view path);

}  // namespace roost
