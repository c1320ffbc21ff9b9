/*
 * Turns the rows of a JSON level table into Level records and answers questions about them wave by
 * wave. A row holds text, which the constructor splits and parses; ReadLevelTable then runs
 * Problem on the record, so the tables it returns have a branch count and a slot count for every
 * wave. A row's JsonError becomes a ContentError with the row's number. Move counts and tags are
 * worked out by Rules, one wave at a time.
 */
#include "level/tables/level.h"

#include <algorithm>
#include <charconv>

#include "level/rules/deal.h"
#include "platform/core/content.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

std::string Member(const Json& row, const char* key) {
  if (!row[key].IsString()) throw JsonError(std::string("no text for \"") + key + '"');
  return row[key].AsString();
}

// The whole text must be the number: from_chars takes no leading space or plus sign, "12a" stops
// short of the end, and an empty or overflowing text sets the error.
int Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw JsonError('"' + std::string(text) + "\" is not a number");
  }
  return value;
}

std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  // Number would throw on an empty text, so the empty list is returned before it is asked.
  if (text.empty()) return numbers;
  for (const std::string_view piece : Split(text, ',')) numbers.push_back(Number(piece));
  return numbers;
}

DataLevelGen ReadWave(std::string_view text) {
  DataLevelGen wave;
  const auto cells = Split(text, ',');
  wave.Datas.reserve(cells.size());
  for (const std::string_view cell : cells) {
    // An empty cell means an empty slot, so "3,,5" gives 3, -1, 5.
    const int id = cell.empty() ? Rules::kEmptyCell : Number(cell);
    if (id < Rules::kEmptyCell || id >= static_cast<int>(BirdType::Count)) {
      throw JsonError("there is no bird " + std::string(cell));
    }
    wave.Datas.push_back(id);
  }
  return wave;
}

template <class Entry>
const Entry& OfWave(const std::vector<Entry>& entries, int wave) {
  if (wave >= 0 && wave < std::ssize(entries)) return entries[wave];
  Log::Error("The level has no wave " + std::to_string(wave));
  // Static because callers get a reference that must outlive this call; it is 0 for a count and
  // has no cells for a wave.
  static const Entry kNothing{};
  return kNothing;
}

}  // namespace

Level::Level(const Json& row)
    : level(Number(Member(row, "level"))),
      dataRaw(Member(row, "data")),
      branch(Numbers(Member(row, "branch"))),
      branchVolume(Numbers(Member(row, "branchSlot"))),
      Moves(Numbers(Member(row, "move"))) {
  // Waves are parted by '&': "1,1,2&3,3" gives one of three cells and one of two.
  for (const std::string_view wave : Split(dataRaw, '&')) datas.push_back(ReadWave(wave));
}

int Level::getSlot(int wave) const { return OfWave(branchVolume, wave); }

int Level::getBranch(int wave) const { return OfWave(branch, wave); }

const std::vector<int>& Level::getLevelData(int wave) const { return OfWave(datas, wave).Datas; }

int Level::CountMoves(bool hidden) const {
  int total = 0;
  for (int wave = 0; wave < WaveCount(); ++wave) {
    total += Rules::CountMoves(getLevelData(wave), getSlot(wave), hidden);
  }
  return total;
}

TAGLEVEL Level::DifficultyTag() const {
  for (int wave = 0; wave < WaveCount(); ++wave) {
    const TAGLEVEL tag = Rules::WaveTag(getLevelData(wave), getBranch(wave), getSlot(wave));
    if (tag != TAGLEVEL::NONE) return tag;
  }
  return TAGLEVEL::NONE;
}

std::string Level::Problem() const {
  if (datas.empty()) return "no wave";
  // Checked before the loop, where a missing count would be logged and read as 0.
  if (branch.size() != datas.size() || branchVolume.size() != datas.size()) {
    return Format("{0} waves of birds, with {1} branch counts and {2} slot counts", datas.size(),
                  branch.size(), branchVolume.size());
  }
  for (int wave = 0; wave < WaveCount(); ++wave) {
    const std::string problem =
        Rules::WaveProblem(getLevelData(wave), getBranch(wave), getSlot(wave));
    if (!problem.empty()) return Format("wave {0}: {1}", wave + 1, problem);
  }
  return {};
}

MODEGAME Level::GetModeType(std::string_view text) {
  if (text == "Move Limit") return MODEGAME::Move_Limit;
  if (text == "Time Limit") return MODEGAME::Time_Limit;
  // Any other text, including an empty one, means the classic mode.
  return text == "Hidden Birds" ? MODEGAME::HIDDEN_BIRD : MODEGAME::CLASSIC;
}

const Level* LevelDataSO::Find(int index) const {
  if (index >= 0 && index < std::ssize(levels)) return &levels[index];
  Log::Error("The level table has no index " + std::to_string(index));
  return nullptr;
}

std::vector<Level> ReadLevelTable(std::string_view path) {
  std::vector<Level> levels;
  if (!Content::Exists(path) || Trim(Content::Read(path)).empty()) return levels;
  const Json rows = Json::Load(path);
  if (!rows.IsArray()) throw ContentError(path, 0, "the table is not a list of rows");
  levels.reserve(rows.Items().size());
  for (const Json& row : rows.Items()) {
    // Taken before the row is added: with three rows accepted, a failure names row 4.
    const std::string number = std::to_string(levels.size() + 1);
    try {
      levels.emplace_back(row);
    } catch (const JsonError& error) {
      throw ContentError(path, 0, "row " + number + ": " + error.what());
    }
    if (std::string problem = levels.back().Problem(); !problem.empty()) {
      throw ContentError(path, 0, "row " + number + " cannot be played: " + problem);
    }
  }
  return levels;
}

}  // namespace roost
