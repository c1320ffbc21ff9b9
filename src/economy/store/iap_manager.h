#pragma once

#include <functional>
#include <string>

#include "economy/store/store_listener.h"
#include "framework/singleton.h"

namespace roost {

/// The purchase path of the `IAPPacks` buttons, which tells analytics nothing. It grants the
/// product that the store reports, so the goods arrive whether or not the button is still there.
class IAPManager : public SingletonComponent<IAPManager> {
 public:
  using Result = std::function<void(bool success)>;

  IAPManager();

  bool IsInitialized() const { return _store.IsInitialized(); }
  /// Null while the store is not up.
  const StoreProduct* GetProductInfo(const std::string& productId) const {
    return _store.Find(productId);
  }

  /// `callback` always runs, once. It fails at once when the store is not up, does not sell the
  /// product, or is busy with another purchase.
  void BuyProductId(const std::string& productId, Result callback);

  /// The product in that row of the catalogue; empty beyond its end.
  static std::string GetPackIdWithIndex(std::size_t index);
  /// This path cannot restore on a desktop, and logs as much: use `IAPController::Restore`.
  void RestorePurchases() const;

 private:
  void OnCreate() override;
  void OnFrame() override { _store.GrantWaiting(); }

  void OnInitialized();
  void ProcessPurchase(const StorePurchase& purchase);
  void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason);
  void Answer(bool success) { Call(std::exchange(_callback, {}), success); }

  StoreListener _store;
  /// Of the one purchase in flight.
  Result _callback;
};

}  // namespace roost
