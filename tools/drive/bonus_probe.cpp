#include "drive/bonus_probe.h"

#include "bonus/bird_triple_match_controller.h"
#include "bonus/connect_node.h"
#include "bonus/item_card.h"
#include "bonus/pairs_of_card_manager.h"
#include "bonus/slot_controller.h"
#include "bonus/slots_manager.h"
#include "bonus/tile.h"
#include "bonus/tile_manager.h"
#include "bonus/triple_matchmanager.h"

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

/// The row's slots from the left, each the kind of its bird or null; and the kind of each bird that
/// a tap would pick, in the order `pick` counts them.
Json DescribeTrios(const TripleMatchmanager& game) {
  Json row = Json::Array();
  for (const Ref<SlotController>& slot : game.GetSlotsManager().Slots()) {
    const BirdTripleMatchController* bird = slot->Bird();
    row.Add(bird ? Json(static_cast<int>(bird->Kind())) : Json());
  }
  Json birds = Json::Array();
  for (const BirdTripleMatchController* bird : PickableBirds(game)) {
    birds.Add(static_cast<int>(bird->Kind()));
  }
  return Json::Object{{"slots", row}, {"birds", birds}, {"left", std::ssize(game.Birds())}};
}

}  // namespace

std::vector<BirdTripleMatchController*> PickableBirds(const TripleMatchmanager& game) {
  std::vector<BirdTripleMatchController*> birds;
  for (const Ref<BirdTripleMatchController>& bird : game.Birds()) {
    if (bird && bird->IsPickable()) birds.push_back(bird.Get());
  }
  return birds;
}

Json DescribeBonus() {
  if (const PairsOfCardManager* game = PairsOfCardManager::Find()) {
    return Json::Object{{"cards", DescribeCards(*game)}};
  }
  if (const TileManager* game = TileManager::Find()) {
    return Json::Object{
        {"tiles", DescribeTiles(*game)}, {"matched", game->Matched()}, {"pairs", game->Pairs()}};
  }
  if (const TripleMatchmanager* game = TripleMatchmanager::Find()) {
    return Json::Object{{"trios", DescribeTrios(*game)}};
  }
  return {};
}

}  // namespace roost
