/*
 * Estimates how hard a level is by playing it many times with a simple greedy player.
 * SimpleWinRate counts the games that Wins reports, and Wins asks ChooseMove for one move at a
 * time until the wave is won, no move appeals or the budget is spent. The games differ only
 * through the dice they share.
 */
#include "levels/simple_player.h"

namespace roost {
namespace {

// The order matters: ChooseMove compares these values, and a later one is preferred.
enum class Appeal { None, TakesEmpty, JoinsRun, JoinsSorted };

bool IsSorted(const Perch& perch) { return Rules::TopRun(perch.Shown()) == perch.count; }

Appeal AppealOf(const Perch& from, const Perch& to) {
  if (!to.live || !Rules::TakesWholeRun(from.Shown(), to.View())) return Appeal::None;
  // Moving a branch of a single run to an empty one would spend a move and gain nothing.
  if (to.count == 0) return IsSorted(from) ? Appeal::None : Appeal::TakesEmpty;
  return IsSorted(to) ? Appeal::JoinsSorted : Appeal::JoinsRun;
}

std::optional<Move> ChooseMove(const std::vector<Perch>& perches, Dice& dice) {
  std::optional<Move> chosen;
  Appeal best = Appeal::TakesEmpty;
  int ties = 0;
  for (int from = 0; from < std::ssize(perches); ++from) {
    if (!perches[from].live || perches[from].count == 0) continue;
    for (int to = 0; to < std::ssize(perches); ++to) {
      const Appeal appeal = to == from ? Appeal::None : AppealOf(perches[from], perches[to]);
      if (appeal < best) continue;
      if (appeal > best) ties = 0;
      best = appeal;
      // Gives equal moves equal chances in one pass, as the kth replaces the choice once in k. Of
      // three, the first stays with 1/2 * 2/3 = 1/3. A new best has k = 1 and is always taken.
      if (dice.OneIn(++ties)) chosen = Move{from, to};
    }
  }
  return chosen;
}

bool Wins(const Level& level, const Terms& terms, Dice& dice) {
  int movesLeft = terms.budget;
  for (int wave = 0; wave < level.WaveCount(); ++wave) {
    Position position = StartOf(level, wave, terms);
    while (!position.IsWon()) {
      const auto move = ChooseMove(position.perches, dice);
      // Tested before it is lowered, so a budget of n allows exactly n moves over all waves.
      if (!move || movesLeft-- == 0) return false;
      position.Play(*move);
    }
  }
  return true;
}

}  // namespace

double SimpleWinRate(const Level& level, const Terms& terms, int games, Dice& dice) {
  int wins = 0;
  for (int game = 0; game < games; ++game) wins += Wins(level, terms, dice);
  return static_cast<double>(wins) / games;
}

}  // namespace roost
