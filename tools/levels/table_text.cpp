/*
 * Turns rows and proofs into text, and proofs back into moves. Join does the work at each level,
 * from the cells of a wave to the rows of a table, with a different separator each time.
 * ParseProof must stay the inverse of LineText and of the "&" between waves.
 */
#include "levels/table_text.h"

#include "platform/core/json.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

template <class Items, class ToText>
std::string Join(const Items& items, std::string_view separator, ToText toText) {
  // Puts the separator before every item and then cuts off the first one, so no items give an
  // empty text.
  std::string text;
  for (const auto& item : items) text.append(separator).append(toText(item));
  return text.erase(0, separator.size());
}

std::string NumbersText(const std::vector<int>& numbers) {
  // An empty cell becomes empty text but keeps its comma, so the places still count: 0, empty, 2
  // gives "0,,2".
  return Join(numbers, ",",
              [](int number) { return number == Rules::kEmptyCell ? "" : std::to_string(number); });
}

std::string RowText(const ProvedLevel& row) {
  const Level& level = row.level;
  const auto waveText = [](const DataLevelGen& wave) { return NumbersText(wave.Datas); };
  return Json(Json::Object{{"level", std::to_string(level.level)},
                           {"branch", NumbersText(level.branch)},
                           {"branchSlot", NumbersText(level.branchVolume)},
                           {"data", Join(level.datas, "&", waveText)},
                           {"move", ""}})
      .ToString();
}

// Needs no separator, as every move takes two letters: 0 to 2 and then 3 to 1 give "acdb".
std::string LineText(const MoveLine& line) {
  return Join(line, "", [](Move move) {
    return std::string{static_cast<char>('a' + move.from), static_cast<char>('a' + move.to)};
  });
}

}  // namespace

std::string TableText(std::span<const ProvedLevel> rows) {
  return "[\n" + Join(rows, ",\n", RowText) + "\n]\n";
}

std::string ProofsText(std::span<const ProvedLevel> rows) {
  return Join(rows, "\n", [](const ProvedLevel& row) { return Join(row.proof, "&", LineText); }) +
         "\n";
}

Proof ParseProof(std::string_view line) {
  Proof proof;
  for (const std::string_view wave : Split(line, '&')) {
    MoveLine& moves = proof.emplace_back();
    // A single letter left at the end is ignored. Letters are not checked here, but Position::Play
    // throws on a branch that does not exist.
    for (std::size_t i = 0; i + 1 < wave.size(); i += 2) {
      moves.push_back({wave[i] - 'a', wave[i + 1] - 'a'});
    }
  }
  return proof;
}

}  // namespace roost
