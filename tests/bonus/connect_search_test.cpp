#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bonus/branch_and_bound.h"
#include "bonus/connect_node.h"
#include "platform/core/random.h"

namespace roost {
namespace {

using connect::Node;

/// A board drawn a row a string: '.' is an empty cell, anything else a picture. Row r holds the
/// cells with x = r, its column c the cells with y = c.
class Board {
 public:
  explicit Board(const std::vector<std::string>& rows) : _rows(std::ssize(rows)) {
    _columns = std::ssize(rows.front());
    for (int x = 0; x < _rows; ++x) {
      for (int y = 0; y < _columns; ++y) {
        _nodes.push_back(std::make_unique<Node>(x, y, std::ssize(_nodes)));
        _nodes.back()->occupied = rows[x][y] != '.';
      }
    }
    for (const auto& node : _nodes) {
      node->up = At(node->x + 1, node->y);
      node->right = At(node->x, node->y + 1);
      node->down = At(node->x - 1, node->y);
      node->left = At(node->x, node->y - 1);
    }
  }

  Node* At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _rows || y >= _columns) return nullptr;
    return _nodes[x * _columns + y].get();
  }
  Node& operator()(int x, int y) const { return *At(x, y); }
  int Rows() const { return _rows; }
  int Columns() const { return _columns; }

 private:
  int _rows = 0;
  int _columns = 0;
  std::vector<std::unique_ptr<Node>> _nodes;
};

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const std::vector<Node*>& path) {
  Cells cells;
  for (const Node* node : path) cells.emplace_back(node->x, node->y);
  return cells;
}

/// The fewest cells of a way from `s` to `t` with at most two bends, worked out another way: every
/// such way runs along s's row, down a column and along t's row, or along s's column, across a row
/// and along t's column, each run possibly empty.
std::optional<int> FewestCells(const Board& board, const Node& s, const Node& t) {
  // Whether a run from (x0, y0) to (x1, y1) crosses only empty cells, and ends on an empty one or,
  // for the last run, on t.
  auto clear = [&](int x0, int y0, int x1, int y1, bool last) {
    const int dx = (x1 > x0) - (x1 < x0);
    const int dy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1;) {
      x += dx;
      y += dy;
      const Node* cell = board.At(x, y);
      const bool isEnd = x == x1 && y == y1;
      if (!cell) return false;
      if (isEnd && last) return cell == &t;
      if (cell->occupied) return false;
    }
    return true;
  };
  std::optional<int> best;
  auto consider = [&](int cells) { best = best ? std::min(*best, cells) : cells; };
  for (int y = 0; y < board.Columns(); ++y) {
    const bool secondIsLast = t.y == y;
    if (clear(s.x, s.y, s.x, y, s.x == t.x && y == t.y) &&
        clear(s.x, y, t.x, y, secondIsLast && s.x != t.x) && clear(t.x, y, t.x, t.y, y != t.y)) {
      consider(std::abs(s.y - y) + std::abs(s.x - t.x) + std::abs(y - t.y) + 1);
    }
  }
  for (int x = 0; x < board.Rows(); ++x) {
    const bool secondIsLast = t.x == x;
    if (clear(s.x, s.y, x, s.y, s.y == t.y && x == t.x) &&
        clear(x, s.y, x, t.y, secondIsLast && s.y != t.y) && clear(x, t.y, t.x, t.y, x != t.x)) {
      consider(std::abs(s.x - x) + std::abs(s.y - t.y) + std::abs(x - t.x) + 1);
    }
  }
  return best;
}

/// Bends in a way, counting the first step as a change as the search does.
int Changes(const std::vector<Node*>& path) {
  int changes = 0;
  connect::NodeDirections last = connect::NodeDirections::noDirection;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const connect::NodeDirections step = connect::GetDirection(*path[i - 1], *path[i]);
    EXPECT_NE(step, connect::NodeDirections::noDirection) << "the way jumps at step " << i;
    if (step != last) ++changes;
    last = step;
  }
  return changes;
}

struct Case {
  const char* what;
  std::vector<std::string> rows;
  std::pair<int, int> from;
  std::pair<int, int> to;
  Cells expected;  // empty: not connectable
};

TEST(ConnectSearch, FindsTheShortestWayAndBreaksTiesAsTheBoardExpects) {
  const std::vector<Case> cases = {
      {"side by side", {".....", ".AA..", "....."}, {1, 1}, {1, 2}, {{1, 1}, {1, 2}}},
      {"a straight run over empty cells",
       {".....", ".A..A", "....."},
       {1, 1},
       {1, 4},
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      // Both corners are empty: the way through (x, y + 1) is found first.
      {"one bend, either corner",
       {"....", ".A..", "..A.", "...."},
       {1, 1},
       {2, 2},
       {{1, 1}, {1, 2}, {2, 2}}},
      // Walled in along its own row, the detour through row x - 1 wins over row x + 1.
      {"a detour below rather than above",
       {".....", ".ABA.", "....."},
       {1, 1},
       {1, 3},
       {{1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}},
      {"out through the empty ring",
       {"......", ".ABCA.", ".DEFG.", "......"},
       {1, 1},
       {1, 4},
       {{1, 1}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}},
      // The only way, a staircase, needs three bends.
      {"three bends are too many", {"A.XX", "X...", "XXXA"}, {0, 0}, {2, 3}, {}},
      {"never through a picture, even its own", {"AAA"}, {0, 0}, {0, 2}, {}},
  };
  for (const Case& each : cases) {
    const Board board(each.rows);
    const std::vector<Node*> path = BranchAndBound::Search(board(each.from.first, each.from.second),
                                                           board(each.to.first, each.to.second));
    EXPECT_EQ(CellsOf(path), each.expected) << each.what;
  }
}

TEST(ConnectSearch, JoinsExactlyThePairsThatTwoBendsCanJoin) {
  Random::Seed(7);
  constexpr int kSide = 8;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<std::string> rows(kSide, std::string(kSide, '.'));
    for (int x = 1; x < kSide - 1; ++x) {
      for (int y = 1; y < kSide - 1; ++y) rows[x][y] = Random::Range(0, 100) < 55 ? 'A' : '.';
    }
    const Board board(rows);
    std::vector<Node*> tiles;
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        if (board(x, y).occupied) tiles.push_back(&board(x, y));
      }
    }
    if (tiles.size() < 2) continue;
    Node& s = *Random::Pick(tiles);
    Node& t = *Random::Pick(tiles);
    if (&s == &t) continue;

    const std::vector<Node*> path = BranchAndBound::Search(s, t);
    const std::optional<int> fewest = FewestCells(board, s, t);
    ASSERT_EQ(!path.empty(), fewest.has_value()) << "trial " << trial;
    if (path.empty()) continue;
    EXPECT_EQ(std::ssize(path), *fewest) << "trial " << trial;
    EXPECT_EQ(path.front(), &s);
    EXPECT_EQ(path.back(), &t);
    EXPECT_LE(Changes(path), 3);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) EXPECT_FALSE(path[i]->occupied);
  }
}

}  // namespace
}  // namespace roost
