// The commands that play the bonus games, by taps that go through real hit-testing.

#include "bonus/bird_triple_match_controller.h"
#include "bonus/item_card.h"
#include "bonus/pairs_of_card_manager.h"
#include "bonus/tile.h"
#include "bonus/tile_manager.h"
#include "bonus/triple_matchmanager.h"
#include "drive/bonus_probe.h"
#include "drive/driver.h"
#include "drive/probe.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"

namespace roost {
namespace {

// Finds a point where a tap would reach the node in the current draw order, and fails if there is
// none. `what` serves only to name the target in the error.
void TapNode(Driver& driver, const Node& node, std::string_view what) {
  const std::optional<Vec2> point = PointToTap(DrawOrder(), node);
  if (!point) {
    throw CommandError(Format("no tap reaches {0} at {1}", what, DescribeState().ToString()));
  }
  driver.Tap(*point);
}

// The index counts from 0 in the order of `Cards()`, the same order in which `state` lists the
// faces.
void TapCard(Driver& driver, Arguments& arguments, Json&) {
  const int index = arguments.Take<int>();
  const PairsOfCardManager* game = PairsOfCardManager::Find();
  if (!game) throw CommandError("there is no game of cards");
  const std::vector<itemCard*> cards = game->Cards();
  if (index < 0 || index >= std::ssize(cards)) {
    throw CommandError(Format("there is no card {0}", index));
  }
  TapNode(driver, cards[index]->SelectBtn().GetNode(), Format("card {0}", index));
}

void TapTile(Driver& driver, Arguments& arguments, Json&) {
  const int row = arguments.Take<int>();
  const int column = arguments.Take<int>();
  const TileManager* game = TileManager::Find();
  if (!game) throw CommandError("there is no tile game");
  const auto& tiles = game->Tiles();
  // The row is checked first: `||` stops there, so `tiles[row]` is never read with a bad row. The
  // column is held against the length of its own row.
  if (row < 0 || row >= std::ssize(tiles) || column < 0 || column >= std::ssize(tiles[row])) {
    throw CommandError(Format("there is no tile {0} {1}", row, column));
  }
  TapNode(driver, tiles[row][column]->TileButton().GetNode(), Format("tile {0} {1}", row, column));
}

// The index counts only birds that can be picked now, in the order `state` gives under "birds".
// The list is built anew for each command, so a number may name another bird after a pick: once
// bird 0 can no longer be picked, the next one becomes 0. Read `state` again before relying on an
// old number.
void PickBird(Driver& driver, Arguments& arguments, Json&) {
  const int index = arguments.Take<int>();
  const TripleMatchmanager* game = TripleMatchmanager::Find();
  if (!game) throw CommandError("there is no triple game");
  const std::vector<BirdTripleMatchController*> birds = PickableBirds(*game);
  if (index < 0 || index >= std::ssize(birds)) {
    throw CommandError(Format("there is no bird {0} to pick", index));
  }
  TapNode(driver, birds[index]->GetNode(), Format("bird {0}", index));
}

}  // namespace

void AddBonusCommands(Commands& commands) {
  commands["card"] = TapCard;
  commands["tile"] = TapTile;
  commands["pick"] = PickBird;
}

}  // namespace roost
