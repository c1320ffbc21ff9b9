/*
 * Runs the pairing game from the deal to the win. `SetUp` builds nodes and tiles, deals the
 * pictures in pairs, links the nodes and shuffles until a move exists. After that `TileClick`
 * drives everything: the first tap selects, the second compares pictures and asks `BranchAndBound`
 * for a path, and `OnClickTrue` removes a joined pair and then looks for a win or a dead board.
 * Tiles and nodes point at each other, and a node's `occupied` flag decides whether its tile is
 * still in play.
 */
#include "bonus/tile_manager.h"

#include <algorithm>

#include "bonus/bonus_combo_controller.h"
#include "bonus/branch_and_bound.h"
#include "bonus/line_pooling.h"
#include "bonus/popup_complete_bonus.h"
#include "bonus/tile.h"
#include "data/sound/sound_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"

namespace roost {
namespace {

/// A board of six rows has tiles of this size; others are scaled to fill the same room, but never
/// below the least that a finger can be sure to hit, as the kit's buttons are. The empty outer ring
/// may then reach past a narrow screen's edges: nothing is drawn on it but the lines through its
/// middle, which stay inside.
constexpr float kTileSpan = 172;
constexpr float kRowsAtFullSize = 6;
constexpr float kLeastTouchSpan = 144;
/// How long a matched pair and its line stay, as long as the frame's clips of a match.
constexpr float kMatchShowTime = 1.067F;
constexpr float kCompletionDelay = 1;
constexpr int kSwapsPerShuffle = 8;

}  // namespace

ROOST_COMPONENT(TileManager);

void TileManager::Bind(Binder& bind) {
  bind.Field("birds", birds);
  bind.Field("gridLayoutGroup", _gridLayoutGroup);
  bind.Field("with", _with);
  bind.Field("height", _height);
  bind.Field("tile", _tileTemplate);
  bind.Field("completedTxt", completedTxt);
  bind.Field("bonusComboController", _bonusComboController);
}

void TileManager::OnFirstActive() { SetUp(); }

void TileManager::SetUp() {
  // Only cells inside the ring hold pictures: an 8 x 8 board has 6 * 6 = 36 of them, thus 18
  // pairs. A 3 x 3 board has a single inner cell, which cannot form a pair, so it is refused.
  const int inner = (_with - 2) * (_height - 2);
  if (birds.empty() || _with < 3 || _height < 3 || inner < 2) {
    Log::Warning(Format("a tile board of {0} x {1} with {2} pictures cannot be dealt", _with,
                        _height, birds.size()));
    return;
  }
  // Nodes outlive `Clear`, so a second set-up reuses them and builds only the tiles anew.
  if (nodes.empty()) BuildNodes();
  BuildTiles();
  Deal();
  LinkNeighbours();
  index = 0;
  amount = inner / 2;
  // Needs the neighbour links and the dealt pictures, since it searches for paths at once.
  Shuffer();
  UpdateComplete();
}

void TileManager::BuildNodes() {
  for (int x = 0; x < _with; ++x) {
    for (int y = 0; y < _height; ++y) {
      // The size before the push is the new node's own index, x * `_height` + y, which
      // `GetNodeByXY` relies on.
      nodes.push_back(std::make_unique<connect::Node>(x, y, std::ssize(nodes)));
    }
  }
}

bool TileManager::IsInner(int row, int column) const {
  return row != 0 && column != 0 && column != _with - 1 && row != _height - 1;
}

void TileManager::BuildTiles() {
  // Six rows give 172 * 6 / 6 = 172. Eight rows would give 129, so the lower limit of 144 applies,
  // and the scale becomes 144 / 172, about 0.84.
  const float span =
      std::max(kTileSpan * kRowsAtFullSize / static_cast<float>(_height), kLeastTouchSpan);
  const float scale = span / kTileSpan;
  if (Grid* grid = _gridLayoutGroup->Get<Grid>()) {
    grid->columns = _with;
    grid->cell = Vec2{span, span};
  }
  for (int r = 0; r < _height; ++r) {
    std::vector<Ref<Tile>>& row = _Tiles.emplace_back();
    for (int c = 0; c < _with; ++c) {
      Tile& tile = _tileTemplate.Instantiate<Tile>(*_gridLayoutGroup);
      tile.GetNode().name = Format("Tile {0}, {1}", r, c);
      tile.GetNode().SetScale(scale);
      // The board is square, so the node numbered this way stands at x = r, y = c.
      const int number = c + r * _height;
      if (number < std::ssize(nodes)) {
        // The link is made both ways: taps reach the node through the tile, and the drawn line
        // reaches the tile through the node.
        tile.node = nodes[number].get();
        tile.node->tile = &tile;
      }
      if (IsInner(r, c)) {
        // The handler holds a `Ref` and tests it, so a tap that comes after the tile is gone does
        // nothing.
        tile.TileButton().onClick.Add(this, "TileClick", [this, each = Ref(&tile)] {
          if (each) TileClick(*each);
        });
      } else {
        // Ring tiles stay in the grid to keep the cells in place, but they are off, which also
        // keeps `DealOne` from giving them a picture.
        tile.TurnOff();
      }
      row.emplace_back(&tile);
    }
  }
}

void TileManager::Deal() {
  const int inner = (_with - 2) * (_height - 2);
  // With 18 pairs and 10 pictures, ids 17 to 10 fall on pictures 7 to 0, so those eight are dealt
  // on four tiles each and the other two on two.
  for (int id = inner / 2 - 1; id >= 0; --id) {
    // With more pairs than pictures, pairs share a picture, and any two of them match.
    const int picture = id % std::ssize(birds);
    DealOne(picture);
    DealOne(picture);
  }
}

void TileManager::DealOne(int id) {
  // Draws cells until one is inner and still without a picture. The loop ends because `Deal` asks
  // for no more tiles than there are inner cells.
  while (true) {
    Tile& tile = *_Tiles[Random::Range(0, _height)][Random::Range(0, _with)];
    if (tile.Id != -1 || tile.IsOff() || !tile.node) continue;
    tile.Id = id;
    tile.SetAvar(birds[id]);
    tile.node->occupied = true;
    return;
  }
}

void TileManager::LinkNeighbours() {
  for (const auto& each : nodes) {
    // Here x counts rows and y columns, so up leads to the next row of `_Tiles` and right to the
    // next column. Beyond an edge the link is null.
    each->up = GetNodeByXY(each->x + 1, each->y);
    each->right = GetNodeByXY(each->x, each->y + 1);
    each->down = GetNodeByXY(each->x - 1, each->y);
    each->left = GetNodeByXY(each->x, each->y - 1);
  }
}

connect::Node* TileManager::GetNodeByXY(int x, int y) {
  if (x < 0 || y < 0 || x >= _with || y >= _height) return nullptr;
  return nodes[x * _height + y].get();
}

void TileManager::TileClick(Tile& tileClick) {
  // A matched tile is no longer occupied, so it is deaf to taps even while its closing clip still
  // plays.
  if (isFinding || !tileClick.node || !tileClick.node->occupied || tileClick.isPlayAnim) return;
  if (!isTile1Choosed) {
    tile1 = &tileClick;
    isTile1Choosed = true;
    tileClick.SetAnimChoose();
    SoundManager::Instance().PlaySfxRewind("TouchTile");
    return;
  }
  // A second tap on the selected tile takes the choice back instead of comparing the tile with
  // itself.
  if (tile1.Get() == &tileClick) {
    tileClick.SetAnimUnChoose();
    isTile1Choosed = false;
    return;
  }
  if (isTile2Choosed) return;
  tile2 = &tileClick;
  // The selection ends here whatever the outcome, so the next tap starts a new pair.
  isTile1Choosed = false;
  if (!tile1) return;

  // Equal pictures without a path fall through to the same wrong clips as two different pictures.
  if (tile1->Id == tile2->Id) {
    isFinding = true;
    if (BranchAndBound::Instance().FindPath(*tile1, *tile2)) {
      OnClickTrue(*tile1, *tile2);
      isFinding = false;
      SoundManager::Instance().PlaySfxRewind("TouchTrue");
      return;
    }
  }
  tile1->SetAnim1ChossedWrong();
  tile2->SetAnim2ChossedWrong();
  SoundManager::Instance().PlaySfxRewind("TouchFail");
  isFinding = false;
}

void TileManager::OnClickTrue(Tile& first, Tile& second) {
  // Both cells are emptied at once, not when the tiles vanish, so that the checks below already
  // see the board without this pair.
  first.node->occupied = false;
  second.node->occupied = false;

  Ref<Line> line = LinePooling::Instance().Get(0);
  if (line) {
    const Vec2 origin = line->GetNode().WorldPosition();
    line->points.clear();
    // The path is that of the search `TileClick` has just made, and it is copied before
    // `CheckLoss` searches again. Points are relative to the line's own node, hence the
    // subtraction.
    for (const connect::Node* cell : BranchAndBound::Instance().finalPath) {
      if (cell->tile) line->points.push_back(cell->tile->GetNode().WorldPosition() - origin);
    }
  }
  first.SetAnim1ChossedTrue();
  second.SetAnim2ChossedTrue();
  After(kMatchShowTime, [a = Ref(&first), b = Ref(&second), line] {
    if (a) a->TurnOff();
    if (b) b->TurnOff();
    if (line) {
      line->points.clear();
      line->SetActive(false);
    }
  });

  // Counted before the text and the win check, which both read it.
  ++index;
  _bonusComboController->UpdateCombo();
  _bonusComboController->UpdateText();
  UpdateComplete();
  // The win has to be tested first: on an empty board `CheckLoss` finds no pair and would report a
  // loss.
  if (CheckWin()) return;
  // The shuffle waits as long as the matched pair is shown.
  if (CheckLoss()) After(kMatchShowTime, [this] { Shuffer(); });
}

bool TileManager::CheckWin() {
  if (index != amount) return false;
  _bonusComboController->CheckWin();
  // The total is read when the popup opens, not when the delay begins.
  After(kCompletionDelay,
        [this] { PopupCompleteBonus::Instance().Show(_bonusComboController->TotalCoin()); });
  return true;
}

// Tries each tile still in play against the others of its picture and stops at the first path
// found, so the full cost is paid only on a dead board.
bool TileManager::CheckLoss() {
  BranchAndBound& search = BranchAndBound::Instance();
  for (const auto& row : _Tiles) {
    for (const Ref<Tile>& tile : row) {
      if (tile->Id == -1 || !tile->node || !tile->node->occupied) continue;
      for (Tile* other : GetSameTile(*tile)) {
        if (search.FindPath(*tile, *other)) return false;
      }
    }
  }
  return true;
}

void TileManager::Shuffer() {
  const bool anyLeft = std::ranges::any_of(nodes, [](const auto& each) { return each->occupied; });
  // An empty board has no pair to find, however long it is shuffled.
  if (!anyLeft) return;
  while (CheckLoss()) SwapManyTile(kSwapsPerShuffle);
}

void TileManager::SwapManyTile(int x) {
  for (int i = 0; i < x; ++i) SwapTile(GetRandomNodeOnCupied(), GetRandomNodeOnCupied());
}

// Draws inner cells until one is occupied, so it must not be called on an empty board; `Shuffer`
// checks that first. It may return the same tile twice in a row, and swapping that with itself
// changes nothing.
Tile& TileManager::GetRandomNodeOnCupied() {
  while (true) {
    Tile& tile = *_Tiles[Random::Range(1, _with - 1)][Random::Range(1, _height - 1)];
    if (tile.node && tile.node->occupied) return tile;
  }
}

// The number and the picture must move together, as matching goes by the number and the player by
// the picture. Nodes and occupancy stay, so a shuffle keeps the shape of the board.
void TileManager::SwapTile(Tile& first, Tile& second) {
  std::swap(first.Id, second.Id);
  const Picture picture = first.Avar();
  first.SetAvar(second.Avar());
  second.SetAvar(picture);
}

std::vector<Tile*> TileManager::GetSameTile(const Tile& checkTile) {
  std::vector<Tile*> same;
  for (const auto& row : _Tiles) {
    for (const Ref<Tile>& tile : row) {
      if (tile.Get() != &checkTile && tile->Id == checkTile.Id && tile->node &&
          tile->node->occupied) {
        same.push_back(tile.Get());
      }
    }
  }
  return same;
}

void TileManager::UpdateComplete() { completedTxt->SetText(Format("{0}/{1}", index, amount)); }

// Destroys the tiles but keeps the nodes and their neighbour links, resetting only what refers to
// the old deal.
void TileManager::Clear() {
  for (const auto& row : _Tiles) {
    for (const Ref<Tile>& tile : row) {
      if (tile) tile->GetNode().Destroy();
    }
  }
  _Tiles.clear();
  for (const auto& each : nodes) {
    each->tile = nullptr;
    each->occupied = false;
  }
  index = 0;
}

}  // namespace roost
