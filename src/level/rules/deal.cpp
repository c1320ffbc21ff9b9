/*
 * Checks and measures the deal of a wave, given as one flat run of cells. WaveProblem tests shape
 * before content, since its later steps rely on the earlier ones. The other functions cut the
 * cells into groups of one branch's length, or count colours, and do not validate their input
 * themselves.
 */
#include "level/rules/deal.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace roost::Rules {
namespace {

// The last group may be short: 10 cells in fours give 4, 4 and 2. A length below 1 gives no
// groups, where the loop would otherwise never end.
std::vector<Cells> Groups(Cells cells, int length) {
  std::vector<Cells> groups;
  while (length > 0 && !cells.empty()) {
    groups.push_back(cells.first(std::min<std::size_t>(length, cells.size())));
    cells = cells.subspan(groups.back().size());
  }
  return groups;
}

std::size_t CountColours(Cells cells) {
  std::set<int> ids(cells.begin(), cells.end());
  ids.erase(kEmptyCell);
  return ids.size();
}

}  // namespace

std::string WaveProblem(Cells cells, int branches, int slots) {
  if (branches < 1 || branches > kMostBranches) {
    return std::to_string(branches) + " branches, where 1 to " + std::to_string(kMostBranches) +
           " fit";
  }
  if (slots < 1) return std::to_string(slots) + " slots a branch";
  // The product is taken in 64 bits, so a huge slot count cannot overflow it.
  if (std::ssize(cells) != std::int64_t{branches} * slots) {
    return std::to_string(cells.size()) + " cells for " + std::to_string(branches) + " x " +
           std::to_string(slots) + " slots";
  }
  std::map<int, int> birds;
  for (const int id : cells) {
    if (id != kEmptyCell) ++birds[id];
  }
  if (birds.empty()) return "no birds";
  for (const auto& [id, count] : birds) {
    // The slot check above keeps this from dividing by zero.
    if (count % slots != 0) {
      return std::to_string(count) + " birds of id " + std::to_string(id) +
             ", which fill no whole branches of " + std::to_string(slots);
    }
  }
  return {};
}

// Empty cells are dropped first, so groups are cut from the packed birds and may straddle real
// branches. Each group adds its colour runs, or its size when hidden, less one for every bird that
// repeats the bottom colour in the first run. For 1, 1, 2, 2 that is 2 - 1 = 1, or 4 - 1 = 3 when
// hidden.
int CountMoves(Cells cells, int slots, bool hidden) {
  std::vector<int> birds(cells.begin(), cells.end());
  std::erase(birds, kEmptyCell);
  int total = 0;
  for (const Cells group : Groups(birds, slots)) {
    int runs = 1;
    for (std::size_t i = 1; i < group.size(); ++i) {
      if (group[i] != group[i - 1]) {
        ++runs;
      } else if (runs == 1) {
        --total;
      }
    }
    total += hidden ? static_cast<int>(group.size()) : runs;
  }
  return total;
}

// A partly filled branch of one colour counts; a wholly empty one has no colours and does not.
bool HasSortedBranch(Cells cells, int slots) {
  return std::ranges::any_of(Groups(cells, slots),
                             [](Cells branch) { return CountColours(branch) == 1; });
}

TAGLEVEL WaveTag(Cells cells, int branches, int slots) {
  const std::size_t colours = CountColours(cells);
  // With 14 branches and 12 colours, 4 slots give HARD and 5 give SUPERHARD. With 13 branches the
  // next line decides, and gives HARD from 5 slots.
  if (branches >= 14 && colours >= 12) return slots >= 5 ? TAGLEVEL::SUPERHARD : TAGLEVEL::HARD;
  return branches >= 12 && slots >= 5 && colours >= 10 ? TAGLEVEL::HARD : TAGLEVEL::NONE;
}

}  // namespace roost::Rules
