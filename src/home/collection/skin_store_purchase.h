#pragma once

#include <string_view>

/// The skins that are sold through the store. Which skin a purchase is for is on record from the
/// moment it starts, so that the store's answer gives it however late it comes: after the popup
/// has closed, or at a later start.
namespace roost::SkinStorePurchase {

/// Notes the skin that a purchase of `productId` will give.
void Start(std::string_view productId, int birdId, int skinIndex);

/// Gives the skin on record for `productId`, once, and shows it where it can be seen. Without one,
/// it logs and gives nothing.
void Grant(std::string_view productId);

}  // namespace roost::SkinStorePurchase
