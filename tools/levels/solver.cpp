/*
 * Searches for a short winning line. Solve runs a Beam at growing widths, and each Beam advances
 * all its positions by one move a round: AddOptions lists the moves, and KeepBest ranks them and
 * plays the best. Tally gives each position a lower bound on the moves left, a bonus for ranking
 * and a hash, all updated from the two branches that a move changes. The bound also prunes, so it
 * must never be too high.
 */
#include "levels/solver.h"

#include <cstdint>
#include <unordered_set>

namespace roost {
namespace {

constexpr int kWidening = 4;

// A position's rank, lowest first. An empty branch is worth nearly the move that frees it.
constexpr int kMoveWeight = 8;
// Bonuses lower the rank: 5 moves left with one empty and one sorted branch give 40 - 7 - 2 = 31,
// ahead of 4 moves left with neither, at 32.
constexpr int kEmptyBonus = 7;
constexpr int kSortedBonus = 2;

/// What a set of branches adds to a position's estimate and identity. Being a sum, it ignores
/// their order, and a move changes just two of its terms.
class Tally {
 public:
  // Eight birds of a colour with 4 slots make two sets. Moves never change this number, since
  // completed branches stay in the position, so copies of a tally can keep it.
  explicit Tally(const Position& position) {
    for (const Perch& perch : position.perches) {
      Count(perch, 1);
      for (int i = 0; i < perch.count; ++i) ++_sets[static_cast<int>(perch.colours[i])];
    }
    for (auto& birds : _sets) birds /= position.slots;
  }

  /// Adds (1) or removes (-1) a branch.
  void Count(const Perch& perch, int sign) {
    // Builds a number with one base 32 digit a bird, from the bottom up. Eggs take the digits from
    // 17, so a hidden bird and a visible one of the same colour differ, for colour ids below 15.
    std::uint64_t key = perch.slots;
    int runs = 0;
    for (int i = 0; i < perch.count; ++i) {
      const bool egg = perch.shown[i] == BirdType::None;
      key = key * 32 + static_cast<int>(perch.colours[i]) + (egg ? 17 : 1);
      // An egg is a run of its own, even beside its own colour, because it hatches only on
      // reaching the top.
      runs += i == 0 || egg || perch.shown[i] != perch.shown[i - 1];
    }
    // Unsigned arithmetic wraps, so a sign of -1 takes away exactly what 1 added. The branch must
    // be removed in its old state before it is added in its new one.
    _hash += Scramble(key) * sign;
    _runs += runs * sign;
    _bonus += sign * (runs == 0 ? kEmptyBonus : runs == 1 ? kSortedBonus : 0);
    if (runs > 0) _bottoms[static_cast<int>(perch.colours[0])] += sign;
  }

  /// Every run must move, except one at a bottom for each set of its colour.
  int MovesLeft() const {
    int moves = _runs;
    for (int colour = 0; colour < kColours; ++colour) {
      // With 3 bottoms of a colour but only 2 sets, one of the three must still move, so just 2
      // are taken off.
      moves -= std::min(_bottoms[colour], _sets[colour]);
    }
    return moves;
  }

  int Bonus() const { return _bonus; }
  std::uint64_t Hash() const { return _hash; }

 private:
  static constexpr int kColours = static_cast<int>(BirdType::None) + 1;

  // Without mixing, sums of keys would clash: branches 0,1 and 2,3 would add up to the same as 0,3
  // and 2,1.
  static std::uint64_t Scramble(std::uint64_t key) {
    key = (key ^ key >> 30) * 0xbf58476d1ce4e5b9;
    key = (key ^ key >> 27) * 0x94d049bb133111eb;
    return key ^ key >> 31;
  }

  std::uint64_t _hash = 0;
  int _runs = 0;
  int _bonus = 0;
  std::array<std::uint8_t, kColours> _bottoms{};
  std::array<std::uint8_t, kColours> _sets{};
};

/// A beam search: each round makes one more move, and keeps only the most promising positions.
class Beam {
 public:
  Beam(const Position& start, int maxMoves, int width)
      : _maxMoves(maxMoves), _width(width), _nodes{{start, Tally(start), kNoStep}} {
    for (const Perch& perch : start.perches) _longestLock = std::max(_longestLock, perch.cage);
  }

  std::optional<MoveLine> Run() {
    // All nodes have made `_depth` moves. The win test comes before the expansion, so a wave that
    // is already won gives an empty line. The loop ends because AddOption admits nothing beyond
    // `_maxMoves`.
    for (; !_nodes.empty(); ++_depth) {
      _options.clear();
      for (int node = 0; node < std::ssize(_nodes); ++node) {
        if (_nodes[node].position.IsWon()) return LineTo(_nodes[node].step);
        AddOptions(node);
      }
      KeepBest();
    }
    return std::nullopt;
  }

  /// Whether nothing was dropped, so that a wider beam would do no better.
  bool WasExhaustive() const { return _exhaustive; }

 private:
  static constexpr int kNoStep = -1;

  // Steps link back to their predecessors, so positions share the beginnings of their lines
  // instead of each storing a whole one.
  struct Step {
    Move move;
    int previous;
  };
  struct State {
    Position position;
    Tally tally;
    int step;
  };
  // Holds no position: copying one waits until KeepBest has chosen the option. `node` is an index
  // that holds only until `_nodes` is replaced.
  struct Option {
    int node;
    Move move;
    Tally tally;
  };

  void AddOptions(int node) {
    const std::vector<Perch>& perches = _nodes[node].position.perches;
    for (int from = 0; from < std::ssize(perches); ++from) {
      if (!perches[from].live || perches[from].cage > 0) continue;
      int emptyTried = 0;
      for (int to = 0; to < std::ssize(perches); ++to) {
        const int amount = Rules::BirdsToMove(perches[from].Shown(), perches[to].View());
        if (amount == 0 || to == from) continue;
        if (perches[to].count == 0) {
          // Empty branches of equal capacity lead to the same position, so one of them is enough.
          if (perches[to].slots == emptyTried) continue;
          emptyTried = perches[to].slots;
        }
        AddOption(node, {from, to}, amount);
      }
    }
  }

  void AddOption(int node, Move move, int amount) {
    Tally tally = _nodes[node].tally;
    Perch from = _nodes[node].position.perches[move.from];
    Perch to = _nodes[node].position.perches[move.to];
    tally.Count(from, -1);
    tally.Count(to, -1);
    from.Give(to, amount);
    tally.Count(from, 1);
    tally.Count(to, 1);
    // Even the lower bound would exceed the limit, so no win is lost here and the search still
    // counts as exhaustive.
    if (_depth + 1 + tally.MovesLeft() <= _maxMoves) _options.push_back({node, move, tally});
  }

  void KeepBest() {
    std::vector<std::pair<int, int>> ranking;
    ranking.reserve(_options.size());
    for (const Option& option : _options) {
      // The index breaks ties, which keeps the order, and so the result, the same on every run.
      ranking.emplace_back(option.tally.MovesLeft() * kMoveWeight - option.tally.Bonus(),
                           static_cast<int>(ranking.size()));
    }
    std::ranges::sort(ranking);

    std::vector<State> kept;
    kept.reserve(std::min<std::size_t>(_width, ranking.size()));
    for (const auto& [rank, index] : ranking) {
      if (std::ssize(kept) == _width) {
        _exhaustive = false;
        break;
      }
      const Option& option = _options[index];
      // While cages count down, the same birds a move later are another position.
      if (!_seen.insert(option.tally.Hash() + std::min(_depth + 1, _longestLock)).second) continue;
      Position position = _nodes[option.node].position;
      position.Play(option.move);
      if (position.IsLost()) continue;
      // This step's index is the size of `_steps` before the push below, so the two lines must
      // keep their order.
      kept.push_back({std::move(position), option.tally, static_cast<int>(_steps.size())});
      _steps.push_back({option.move, _nodes[option.node].step});
    }
    _nodes = std::move(kept);
  }

  MoveLine LineTo(int step) const {
    MoveLine line;
    for (; step != kNoStep; step = _steps[step].previous) line.push_back(_steps[step].move);
    std::ranges::reverse(line);
    return line;
  }

  int _maxMoves;
  int _width;
  int _longestLock = 0;
  int _depth = 0;
  bool _exhaustive = true;
  std::vector<State> _nodes;
  std::vector<Option> _options;
  std::vector<Step> _steps;
  // Kept through all rounds, so a position that comes back after more moves is dropped, which also
  // stops the search from going in circles.
  std::unordered_set<std::uint64_t> _seen;
};

}  // namespace

std::optional<MoveLine> Solve(const Position& position, int maxMoves, Effort effort) {
  for (int width = effort.firstWidth; width <= effort.lastWidth; width *= kWidening) {
    Beam beam(position, maxMoves, width);
    // A win ends the search, and so does a failure that dropped nothing for lack of width.
    if (auto line = beam.Run(); line || beam.WasExhaustive()) return line;
  }
  return std::nullopt;
}

int FewestMoves(const Position& position) { return Tally(position).MovesLeft(); }

}  // namespace roost
