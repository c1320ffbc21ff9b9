#pragma once

#include <array>

#include "level/tables/level.h"

namespace roost {

/// The two level tables, the main one and the challenging one, which the data hub reads once. It
/// owns the records, and formats one in place as it hands it out for play. An index beyond the main
/// table is logged and held within it; an empty challenging table gives no record.
class NewLevelData {
 public:
  /// Reads both tables, then raises `AppConfig::LevelDataLoaded`. A table that is malformed or
  /// holds a row that cannot be played, or a main table without levels, throws `FatalError`, naming
  /// the file and the row.
  static void ReadLocalData();
  /// Reads both tables on a thread of their own, so that the first frame need not wait for them.
  /// They are taken in as `ReadLocalData` would by `TakeReading`, or by the first call that needs
  /// them.
  static void StartReading();
  /// Takes in the tables that `StartReading` is reading, once they are read.
  static void TakeReading();
  /// Waits until no table is being read, taking nothing in: for the end of a run.
  static void StopReading();
  static void ClearLevelData(int index);

  static const std::vector<Level>& getListLevel();
  static const std::vector<Level>& getListChallengingLevel();

  /// Level `index` + 1, recoloured to the birds that the player has met, with its moves counted for
  /// the current mode.
  static const Level* getLevel(int index);
  /// A random challenging level, with its moves counted.
  static const Level* GetChallengingLevel();
  static TAGLEVEL GetLevelDifficultyTag(int levelIndex);

  static int GetMaxBirdID();
  /// The distinct ids above the player's colour cap, in order of first appearance.
  static std::vector<int> GetFindBirds(const std::vector<int>& data);
  /// The same for those within it.
  static std::vector<int> GetReplaceBirds(const std::vector<int>& data);
  /// False when a branch of `length` slots would start sorted.
  static bool IsValidLevelData(const std::vector<int>& data, int length);
  static std::vector<std::vector<int>> GetLevelDataInGroup(const std::vector<int>& data,
                                                           int length);

  /// Diagnostics: log the first rows, and the cells of a row's first wave.
  static void FixLevelData();
  static void FormatLevelData(std::string_view data);

 private:
  static constexpr int kMain = 0;
  static constexpr int kChallenging = 1;

  static Level* MainLevel(int index);
  static void Recolour(std::vector<int>& cells, int slots);

  static inline std::array<LevelDataSO, 2> _levelDataSO;
};

}  // namespace roost
