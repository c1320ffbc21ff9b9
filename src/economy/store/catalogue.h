#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/store/goods.h"
#include "framework/analytics_types.h"
#include "platform/outside/store/store_types.h"

namespace roost {

/// How a pack's own popup shows what was bought.
enum class Reveal {
  /// The coins fly at once.
  Coins,
  /// The reward banner shows the goods, and the coins follow.
  Banner,
  /// The home screen pays the goods out once the popup has gone.
  PayOut,
};

/// One product that is sold for money: a row of tables/products.json.
struct PIAPPack {
  std::string productID;
  IAPPackName productName = IAPPackName::Unknown;
  ProductType productType = ProductType::Consumable;
  /// Shown while the store does not know the product.
  std::string productPriceInUSD;
  /// The price in US dollars.
  double productValueTracked = 0;
  /// The key of the text that names it on the store's sheet.
  std::string title;

  Goods goods;
  CoinLocation coinLocation = CoinLocation::None;
  BoosterLocation boosterLocation = BoosterLocation::None;
  Reveal reveal = Reveal::Coins;

  JSON_MEMBERS(productID, productName, productType, productPriceInUSD, productValueTracked, title,
               goods, coinLocation, boosterLocation, reveal)
};

namespace Catalogue {

const std::vector<PIAPPack>& All();
/// Null for an unknown product.
const PIAPPack* Find(std::string_view productID);
/// Throws for an unknown product.
const PIAPPack& Get(std::string_view productID);

}  // namespace Catalogue

}  // namespace roost
