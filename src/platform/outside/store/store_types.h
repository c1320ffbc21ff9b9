#pragma once

#include <string>

namespace roost {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// One row of the catalogue with which a connection is opened.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// What the local store asks for it, in US dollars.
  double price = 0;
};

/// A product as the store describes it.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  /// The store's own text: show it literally.
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

/// Something paid for, which the game must grant and then confirm.
struct StorePurchase {
  int transaction = 0;
  std::string productId;
  /// Bought and confirmed long ago, and delivered again because the player asked to restore it.
  bool isRestored = false;
};

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  AlreadyOwned,
  UserCancelled,
  PaymentDeclined,
};

}  // namespace roost
