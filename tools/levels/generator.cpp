#include "levels/generator.h"

#include <atomic>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <thread>

#include "levels/curve.h"
#include "levels/simple_player.h"

namespace roost {
namespace {

constexpr int kCandidates = 10;
constexpr int kGamesToChoose = 24;
constexpr int kGamesToMeasure = 100;
/// An event counts the birds with the ids below this.
constexpr int kCommonBirds = 3;

/// The tutorial lets only the branch of three be tapped first, and then only the branch of one.
const std::vector<int> kTutorialWave{0, -1, -1, -1, 0, 0, 0, -1};
constexpr int kTutorialSlots = 4;

/// The colour of each set: new birds first, then mostly the common ones, then any.
std::vector<int> ChooseColours(const Plan& plan, const WaveShape& shape, Dice& dice) {
  std::vector<int> shuffled(plan.maxBirdId + 1);
  std::iota(shuffled.begin(), shuffled.end(), 0);
  dice.Shuffle(shuffled);
  const int rested = dice.Below(kCommonBirds * 2);
  std::multimap<int, int> byPriority;
  for (const int id : shuffled) {
    const bool common = id < kCommonBirds && id != rested;
    byPriority.emplace(id >= plan.firstNewBirdId ? 0 : common ? 1 : 2, id);
  }
  std::vector<int> ids;
  for (const auto& [priority, id] : byPriority) ids.push_back(id);
  ids.resize(shape.sets - shape.doubled);
  dice.Shuffle(ids);
  for (int i = 0; i < shape.doubled; ++i) ids.push_back(ids[i]);
  return ids;
}

/// Every set has a bird at a bottom, under one of another colour: that gives the largest budget.
std::vector<int> DealWave(const Plan& plan, const WaveShape& shape, Dice& dice) {
  const std::vector<int> bottoms = ChooseColours(plan, shape, dice);
  std::vector<int> rest;
  for (const int id : bottoms) rest.insert(rest.end(), shape.slots - 1, id);
  for (;;) {
    dice.Shuffle(rest);
    std::vector<int> cells;
    bool mixed = true;
    auto next = rest.begin();
    for (const int bottom : bottoms) {
      mixed = mixed && *next != bottom;
      cells.push_back(bottom);
      cells.insert(cells.end(), next, next + shape.slots - 1);
      next += shape.slots - 1;
    }
    cells.insert(cells.end(), shape.empties * shape.slots, Rules::kEmptyCell);
    if (mixed) return cells;
  }
}

void AddWave(Level& level, std::vector<int> cells, int slots) {
  level.branch.push_back(static_cast<int>(cells.size()) / slots);
  level.branchVolume.push_back(slots);
  level.datas.push_back({std::move(cells)});
}

/// Deals a few candidates, and takes the provable one nearest to the planned difficulty.
std::optional<ProvedLevel> TryPlan(TableKind table, int number, const Plan& plan, Dice& dice) {
  std::multimap<double, Level> byDistance;
  while (byDistance.size() < kCandidates) {
    Level level;
    level.level = number;
    if (table == TableKind::Main && number == 1) AddWave(level, kTutorialWave, kTutorialSlots);
    for (const WaveShape& shape : plan.waves) {
      AddWave(level, DealWave(plan, shape, dice), shape.slots);
    }
    const double winRate = SimpleWinRate(level, Terms(level, table), kGamesToChoose, dice);
    byDistance.emplace(std::abs(winRate - plan.winRate), std::move(level));
  }
  for (const auto& [distance, level] : byDistance) {
    // The game refuses to start on a row that it cannot play.
    if (!level.Problem().empty()) continue;
    const Terms terms(level, table);
    const auto proof = Prove(level, terms);
    if (!proof || !SurvivesCages(level, terms, *proof)) continue;
    return ProvedLevel{level, *proof, SimpleWinRate(level, terms, kGamesToMeasure, dice)};
  }
  return std::nullopt;
}

ProvedLevel GenerateRow(TableKind table, int number, std::uint64_t attempt) {
  Dice dice(attempt << 32 | number << 1 | static_cast<int>(table));
  for (;;) {
    const Plan plan = table == TableKind::Main ? PlanLevel(number, dice) : PlanChallenge(dice);
    if (auto row = TryPlan(table, number, plan, dice)) return *row;
  }
}

}  // namespace

std::vector<ProvedLevel> GenerateTable(TableKind table, int count, int threads,
                                       const std::function<void()>& onRow) {
  std::vector<ProvedLevel> rows(count);
  std::atomic<int> next = 0;
  std::vector<std::jthread> workers;
  while (std::ssize(workers) < threads) {
    workers.emplace_back([&] {
      for (int index = next++; index < count; index = next++) {
        rows[index] = GenerateRow(table, index + 1, 0);
        onRow();
      }
    });
  }
  workers.clear();

  std::set<std::vector<int>> dealt;
  const auto isNew = [&](const DataLevelGen& wave) { return dealt.insert(wave.Datas).second; };
  for (ProvedLevel& row : rows) {
    for (int attempt = 1; !std::ranges::all_of(row.level.datas, isNew); ++attempt) {
      row = GenerateRow(table, row.level.level, attempt);
    }
  }
  return rows;
}

}  // namespace roost
