/*
 * Reads both level tables, on a thread or at once, and hands out their records. StartReading
 * leaves a pending future, which the calls that need levels take in through TakeReading, blocking
 * until the tables are there. The lists are shared static state, and getLevel and
 * GetChallengingLevel edit their records in place. Pointers to records hold only until the tables
 * are cleared or read again.
 */
#include "level/tables/new_level_data.h"

#include <algorithm>
#include <future>
#include <limits>

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/global_setting.h"
#include "framework/helpers/list_helpers.h"
#include "level/rules/deal.h"
#include "level/rules/progression.h"
#include "platform/core/content.h"
#include "platform/core/fault.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/parse.h"
#include "platform/core/random.h"

namespace roost {
namespace {

// The order must match kMain and kChallenging, which index both this array and the tables read
// from it.
constexpr const char* kTableFiles[] = {"tables/levels.json", "tables/challenge_levels.json"};
constexpr int kDiagnosedRows = 11;
constexpr std::string_view kEmptyCellInLog = "99";

// Both ends are included and the first appearance sets the order: {5, -1, 2, 5} between 0 and 5
// gives {5, 2}.
std::vector<int> DistinctIds(const std::vector<int>& cells, int lowest, int highest) {
  std::vector<int> ids;
  for (const int id : cells) {
    if (id >= lowest && id <= highest && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

/// Without its levels the game would deal empty boards and take lives for them.
[[noreturn]] void Fail(const std::string& problem) {
  Log::Error(problem);
  throw FatalError(problem);
}

using Tables = std::array<std::vector<Level>, std::size(kTableFiles)>;

/// Touches nothing but the content, so that it may run on a thread of its own.
Tables ReadTables() {
  Tables tables;
  for (std::size_t index = 0; index < tables.size(); ++index) {
    tables[index] = ReadLevelTable(kTableFiles[index]);
  }
  return tables;
}

/// Made on first use, after every static of the content's, so that at the end of a run its
/// destructor waits for the thread before those are gone.
std::future<Tables>& Reading() {
  static std::future<Tables> reading;
  return reading;
}

}  // namespace

void NewLevelData::ReadLocalData() {
  // Deferred, so ReadTables runs inside get() on the calling thread.
  Reading() = std::async(std::launch::deferred, ReadTables);
  TakeReading();
}

void NewLevelData::StartReading() {
  // The content's folder is found on first use, which must not fall to the thread.
  Content::Root();
  Reading() = std::async(std::launch::async, ReadTables);
}

void NewLevelData::TakeReading() {
  std::future<Tables>& reading = Reading();
  // The future is valid only between a start and its get(), so further calls return here at once.
  if (!reading.valid()) return;
  for (const int index : {kMain, kChallenging}) ClearLevelData(index);
  Tables tables;
  try {
    // Waits for the thread if need be, and rethrows here what ReadTables threw.
    tables = reading.get();
  } catch (const ContentError& error) {
    Fail(error.what());
  }
  for (const int index : {kMain, kChallenging}) {
    std::vector<Level>& levels = _levelDataSO[index].levels;
    levels = std::move(tables[index]);
    // Only the main table must have levels; an empty challenging one makes GetChallengingLevel
    // return null.
    if (index == kMain && levels.empty())
      Fail(Format("{0}: there is no level", kTableFiles[index]));
    if (!levels.empty()) Log::Info(Format("[{0}] Read LevelData successfully!", index));
  }
  AppConfig::LevelDataLoaded = true;
}

void NewLevelData::StopReading() {
  if (Reading().valid()) Reading().wait();
}

void NewLevelData::ClearLevelData(int index) { _levelDataSO.at(index).levels.clear(); }

const std::vector<Level>& NewLevelData::getListLevel() {
  TakeReading();
  return _levelDataSO[kMain].levels;
}

const std::vector<Level>& NewLevelData::getListChallengingLevel() {
  TakeReading();
  return _levelDataSO[kChallenging].levels;
}

const Level* NewLevelData::getLevel(int index) {
  Level* level = MainLevel(index);
  if (!level) return nullptr;
  for (int wave = 0; wave < level->WaveCount(); ++wave) {
    // Rewrites the stored cells, so the new colours last until the table is read again. It comes
    // before the count, which works on these cells.
    Recolour(level->datas[wave].Datas, level->getSlot(wave));
  }
  level->TotalMoves = level->CountMoves(GlobalSetting::ModeGame == MODEGAME::HIDDEN_BIRD);
  return level;
}

const Level* NewLevelData::GetChallengingLevel() {
  TakeReading();
  std::vector<Level>& levels = _levelDataSO[kChallenging].levels;
  if (levels.empty()) return nullptr;
  Level& level = Random::Pick(levels);
  level.TotalMoves = level.CountMoves(false);
  return &level;
}

TAGLEVEL NewLevelData::GetLevelDifficultyTag(int levelIndex) {
  const Level* level = MainLevel(levelIndex);
  return level ? level->DifficultyTag() : TAGLEVEL::NONE;
}

int NewLevelData::GetMaxBirdID() { return Rules::MaxBirdId(PlayerData::HighestLevel.Get()); }

std::vector<int> NewLevelData::GetFindBirds(const std::vector<int>& data) {
  return DistinctIds(data, GetMaxBirdID() + 1, std::numeric_limits<int>::max());
}

std::vector<int> NewLevelData::GetReplaceBirds(const std::vector<int>& data) {
  return DistinctIds(data, 0, GetMaxBirdID());
}

bool NewLevelData::IsValidLevelData(const std::vector<int>& data, int length) {
  return !Rules::HasSortedBranch(data, length);
}

std::vector<std::vector<int>> NewLevelData::GetLevelDataInGroup(const std::vector<int>& data,
                                                                int length) {
  return FunctionCommon::SplitToSublist(data, length);
}

void NewLevelData::FixLevelData() {
  for (int row = 0; row < std::min<int>(kDiagnosedRows, getListLevel().size()); ++row) {
    const Level& level = getListLevel()[row];
    Log::Info(Format("{0}: {1}", level.level, level.dataRaw));
    FormatLevelData(level.dataRaw);
  }
}

void NewLevelData::FormatLevelData(std::string_view data) {
  // Without an '&', find gives npos and substr keeps the whole text. From "1,,2&3" it logs 1, 99
  // and 2.
  for (const std::string_view cell : Split(data.substr(0, data.find('&')), ',')) {
    Log::Error(Format("--- {0}", cell.empty() ? kEmptyCellInLog : cell));
  }
}

Level* NewLevelData::MainLevel(int index) {
  TakeReading();
  std::vector<Level>& levels = _levelDataSO[kMain].levels;
  const int count = static_cast<int>(levels.size());
  if (index < 0 || index >= count) Log::Warning(Format("The level table has no index {0}", index));
  // With ten levels, 12 gives the last and -1 the first. The empty case goes first, because clamp
  // needs an upper bound of at least 0.
  return levels.empty() ? nullptr : &levels[std::clamp(index, 0, count - 1)];
}

// Replaces each id above the cap with a random one from the same wave that is within it, keeping
// the first choice that leaves no branch sorted. Known ids are not used up, so two unknown ones
// may become the same colour. An id for which every choice fails stays as it is.
void NewLevelData::Recolour(std::vector<int>& cells, int slots) {
  std::vector<int> unknown = GetFindBirds(cells);
  if (unknown.empty()) return;
  std::vector<int> known = GetReplaceBirds(cells);
  MyExtensions::Shuffle(unknown);
  MyExtensions::Shuffle(known);
  for (const int from : unknown) {
    for (const int to : known) {
      // Judged on a copy, so a rejected choice leaves the cells alone; an accepted one is the base
      // for the next unknown id.
      std::vector<int> merged = cells;
      FunctionCommon::ReplaceAll(merged, from, to);
      if (!IsValidLevelData(merged, slots)) continue;
      cells = std::move(merged);
      break;
    }
  }
}

}  // namespace roost
