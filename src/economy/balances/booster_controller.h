#pragma once

/// Hands over boosters that are bought for coins. Each does nothing unless the player can pay
/// `price`, and none takes the coins: the shop does.
namespace roost::BoosterController {

void BuyBoosterHint(int value, int price);
void BuyBoosterBranch(int value, int price);
void BuyBoosterBack(int value, int price);

}  // namespace roost::BoosterController
