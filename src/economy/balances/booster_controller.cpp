/*
 * Adds bought boosters to their stock through one shared helper; the entry points differ only in
 * the stock and the achievement they name.
 */
#include "economy/balances/booster_controller.h"

#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "online/backend/play_fab_manager.h"

namespace roost::BoosterController {
namespace {

void Buy(const StoredInt& stock, const std::string& achievement, int value, int price) {
  // A balance equal to the price is enough; below it, neither stock, save nor achievement is
  // touched.
  if (PlayerData::TotalCoin.Get() < price) return;
  stock.Add(value);
  // Follows the stock change, so that a save made now can see the new number.
  PlayFabManager::Instance().SaveAppearance();
  ActionEvent::OnUpdateAchiviement(achievement, value);
}

}  // namespace

void BuyBoosterHint(int value, int price) {
  Buy(PlayerData::HintNumber, "Finding Help: Hints", value, price);
}

void BuyBoosterBranch(int value, int price) {
  Buy(PlayerData::BranchNumber, "Finding Help: More Branch", value, price);
}

void BuyBoosterBack(int value, int price) {
  Buy(PlayerData::RedoNumber, "Finding Help: Back", value, price);
}

}  // namespace roost::BoosterController
