/*
 * Checks the level tables against the proofs kept beside them. `Shipped` pairs each table row with
 * the proof on the line of the same number, and the parameterised tests replay those pairs for the
 * main and the challenge table. The other tests pin landmarks of the main table, generate its
 * first twelve rows again, and try the solver on a small hand-made position.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level/rules/deal.h"
#include "level/rules/progression.h"
#include "levels/dice.h"
#include "levels/solver.h"
#include "levels/table_text.h"
#include "platform/core/content.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

std::vector<ProvedLevel> Shipped(TableKind table) {
  const std::string name = table == TableKind::Main ? "levels" : "challenge_levels";
  const std::string text = Content::Read("../tools/levels/proofs/" + name + ".txt");
  const auto proofs = Split(text, '\n');
  std::vector<ProvedLevel> rows;
  for (const Level& level : ReadLevelTable("tables/" + name + ".json")) {
    // `rows.size()` is read before the push, so it is the index of the current level's proof line.
    // `at` throws when there are fewer lines than levels.
    rows.push_back({level, ParseProof(proofs.at(rows.size()))});
  }
  return rows;
}

// A failed ASSERT leaves only this helper, and the calling test goes on with the next check.
void ExpectSoundWave(const Level& level, int wave, int maxBirdId, bool blind) {
  const std::vector<int>& cells = level.getLevelData(wave);
  const int slots = level.getSlot(wave);
  const int branches = level.getBranch(wave);
  ASSERT_EQ(Rules::WaveProblem(cells, branches, slots), "");
  ASSERT_TRUE(slots >= 3 && slots <= 6);
  // Wave 0 is compared with itself; a later wave may not have fewer branches than the one before.
  EXPECT_GE(branches, level.getBranch(std::max(0, wave - 1)));

  std::map<int, int> birds;
  for (const int id : cells) ++birds[id];
  // Counts empty cells in whole branches: with 4 slots, 8 empty cells make 2 and 7 make 1. The
  // entry is then erased, so that `birds.size()` counts kinds of bird alone.
  const int empties = birds[Rules::kEmptyCell] / slots;
  birds.erase(Rules::kEmptyCell);
  for (const auto& [id, count] : birds) EXPECT_LE(id, maxBirdId);
  EXPECT_GE(empties, blind && birds.size() >= 8 ? 3 : 1);

  if (level.level == 1 && wave == 0) return;
  EXPECT_FALSE(Rules::HasSortedBranch(cells, slots));
  for (const Perch& perch : Position::Deal(cells, slots, blind).perches) {
    // A perch is dealt empty or full, never partly filled.
    EXPECT_EQ(perch.count % slots, 0);
  }
}

class ShippedTable : public testing::TestWithParam<TableKind> {};
INSTANTIATE_TEST_SUITE_P(Both, ShippedTable,
                         testing::Values(TableKind::Main, TableKind::Challenge));

TEST_P(ShippedTable, EveryRowIsSoundAndWonByItsProof) {
  const bool main = GetParam() == TableKind::Main;
  const auto rows = Shipped(GetParam());
  ASSERT_EQ(rows.size(), main ? 5000u : 200u);
  // Shared by all rows, so a wave repeated anywhere in the table fails, not just one repeated
  // within its level.
  std::set<std::vector<int>> deals;
  int number = 0;
  for (const auto& [level, proof, winRate] : rows) {
    // This also advances the count, so `number` is 1 for the first row and must match
    // `level.level`.
    SCOPED_TRACE(++number);
    const Terms terms(level, GetParam());
    ASSERT_EQ(level.level, number);
    ASSERT_TRUE(level.WaveCount() <= 4 && level.WaveCount() == std::ssize(proof));
    for (int wave = 0; wave < level.WaveCount(); ++wave) {
      ExpectSoundWave(level, wave, main ? Rules::MaxBirdId(number) : 11, terms.blind);
      EXPECT_TRUE(deals.insert(level.getLevelData(wave)).second);
      EXPECT_TRUE(StartOf(level, wave, terms).IsWonBy(proof[wave]));
    }
    // The moves left over after the proof: a budget of 30 and a proof of 26 leave 4, just enough
    // for main level 50. Main level 101 and the challenge levels need only 2.
    EXPECT_GE(terms.budget - CountMoves(proof), main && number >= 12 && number <= 100 ? 4 : 2);
    EXPECT_TRUE(main || level.DifficultyTag() != TAGLEVEL::NONE);
  }
}

TEST_P(ShippedTable, SlowSampleSurvivesEveryChoiceOfCages) {
  const auto rows = Shipped(GetParam());
  Dice dice(1);
  // With 5000 rows this draws 110 samples, with 200 rows 14. A row may be drawn twice.
  for (std::size_t sample = 0; sample < 10 + rows.size() / 50; ++sample) {
    const ProvedLevel& row = rows[dice.Below(rows.size())];
    EXPECT_TRUE(SurvivesCages(row.level, Terms(row.level, GetParam()), row.proof))
        << row.level.level;
  }
}

TEST(ShippedLevels, TheOpeningTeachesAndThePeaksComeOnTime) {
  const auto levels = ReadLevelTable("tables/levels.json");
  EXPECT_TRUE(levels[0].dataRaw.starts_with("0,,,,0,0,0,&"));
  EXPECT_EQ(levels[0].branchVolume, (std::vector{4, 4, 4}));
  EXPECT_GE(levels[1].getBranch(0), 5);
  EXPECT_EQ(levels[3].getSlot(1), 5);
  EXPECT_EQ(levels[6].getSlot(1), 6);

  std::map<int, int> firstWithBird;
  std::map<TAGLEVEL, int> firstWithTag;
  for (const Level& level : levels) {
    // `emplace` keeps the first entry, so each bird maps to the earliest level whose last wave
    // holds it. Earlier waves are not looked at.
    for (const int id : level.datas.back().Datas) firstWithBird.emplace(id, level.level);
    firstWithTag.emplace(level.DifficultyTag(), level.level);
    EXPECT_FALSE(level.DifficultyTag() == TAGLEVEL::SUPERHARD && level.level % 3 == 0);
  }
  // Indexed by bird id: bird 3 must first appear at level 5. A bird that never appears reads as 0
  // and fails.
  const int unlocks[] = {1, 1, 1, 5, 5, 15, 30, 30, 50, 80, 120, 180};
  for (int id = 0; id < std::ssize(unlocks); ++id) EXPECT_EQ(firstWithBird[id], unlocks[id]);
  EXPECT_EQ(firstWithTag[TAGLEVEL::HARD], 80);
  EXPECT_EQ(firstWithTag[TAGLEVEL::SUPERHARD], 181);
}

TEST(ShippedLevels, TheGeneratorReproducesThem) {
  const auto shipped = Shipped(TableKind::Main);
  EXPECT_EQ(TableText(GenerateTable(TableKind::Main, 12, 2, [] {})),
            TableText(std::span(shipped).first(12)));
}

TEST(Solver, WaitsForCagesHatchesEggsAndUsesASmallExtraBranch) {
  Position position = Position::Deal(std::vector{0, 1, 0, 1, 0, 1, -1, -1, -1}, 3, true);
  position.perches[0].cage = 3;
  EXPECT_FALSE(Solve(position));
  position.perches.push_back({.slots = 1});
  const auto line = Solve(position);
  ASSERT_TRUE(line);
  EXPECT_TRUE(position.IsWonBy(*line));
  // With one move fewer allowed there must be no answer, so the line found has to be a shortest
  // one.
  EXPECT_FALSE(Solve(position, static_cast<int>(line->size()) - 1));
}

}  // namespace
}  // namespace roost
