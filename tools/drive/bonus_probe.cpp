#include "drive/bonus_probe.h"

#include "bonus/connect_node.h"
#include "bonus/item_card.h"
#include "bonus/pairs_of_card_manager.h"
#include "bonus/tile.h"
#include "bonus/tile_manager.h"

namespace roost {
namespace {

Json DescribeCards(const PairsOfCardManager& game) {
  Json cards = Json::Array();
  for (const itemCard* card : game.Cards()) {
    cards.Add(Json::Object{{"face", card->IsShown() ? card->Face() : "hidden"},
                           {"matched", card->IsFound()}});
  }
  return cards;
}

/// Each row of the board as the pictures' names without their folder; "" where no bird stands.
Json DescribeTiles(const TileManager& game) {
  Json rows = Json::Array();
  for (const auto& row : game.Tiles()) {
    Json cells = Json::Array();
    for (const Ref<Tile>& tile : row) {
      const bool standing = tile->node && tile->node->occupied;
      const std::string& name = tile->Avar().Name();
      cells.Add(standing ? name.substr(name.rfind('/') + 1) : "");
    }
    rows.Add(cells);
  }
  return rows;
}

}  // namespace

Json DescribeBonus() {
  if (const PairsOfCardManager* game = PairsOfCardManager::Find()) {
    return Json::Object{{"cards", DescribeCards(*game)}};
  }
  if (const TileManager* game = TileManager::Find()) {
    return Json::Object{
        {"tiles", DescribeTiles(*game)}, {"matched", game->Matched()}, {"pairs", game->Pairs()}};
  }
  return {};
}

}  // namespace roost
