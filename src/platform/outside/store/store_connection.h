#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/outside/service.h"
#include "platform/outside/store/store_types.h"

namespace roost {

/// A connection to the store that sells things for money; locally that is the `LocalStore` sheet,
/// which charges nothing. Every notice and answer comes on a later frame than the call.
///
/// Grant a purchase and `Confirm` it in the same frame: both then reach the disk together. One that
/// is never confirmed is delivered again whenever a connection of the same name opens.
class StoreConnection : public Object {
 public:
  explicit StoreConnection(std::string name) : _name(std::move(name)) {}

  Event<> initialized;
  /// With the reason.
  Event<const std::string&> initializeFailed;
  Event<const StorePurchase&> purchased;
  /// With the product's id.
  Event<const std::string&, PurchaseFailure> purchaseFailed;

  /// Ends in `initialized` or `initializeFailed`. It needs no network; buying and restoring do.
  void Open(std::vector<ProductDefinition> catalogue);
  bool IsInitialized() const { return _isInitialized; }

  /// Empty until the connection is initialised.
  const std::vector<StoreProduct>& Products() const { return _products; }
  /// The product, or null.
  const StoreProduct* Find(std::string_view productId) const;

  /// Ends in exactly one `purchased` or `purchaseFailed`. `title` names the product on the sheet.
  void Purchase(const std::string& productId, const std::string& title = "");
  /// From `Purchase` until its notice.
  bool IsPurchasing() const { return _isPurchasing; }

  /// Tells the store that the goods are granted. Confirming twice does no harm.
  void Confirm(const StorePurchase& purchase);

  /// Delivers each owned product of the catalogue through `purchased`, then answers.
  void Restore(std::function<void(bool succeeded, const std::string& error)> answer);

 private:
  void Later(std::function<void(bool succeeded)> answer, Needs needs = Needs::Network);
  void OnOpened(const std::vector<ProductDefinition>& catalogue);
  void OnSheetAnswered(const StoreProduct& product, bool accepted);

  std::string _name;
  std::vector<StoreProduct> _products;
  bool _isInitialized = false;
  bool _isPurchasing = false;
};

}  // namespace roost
