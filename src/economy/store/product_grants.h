#pragma once

#include <string_view>

namespace roost {

/// Which kind of button sold a product: `IAPPurchase` or `IAPPacks`.
enum class PurchasePath { Single, Packs };

/// Gives the player a product that they have paid for, once, through whichever popup should show
/// it. When it returns, all of it is credited or on record as owed. An unknown one gives nothing.
void GrantProduct(std::string_view productID, PurchasePath path);

}  // namespace roost
