#pragma once

#include <string>

#include "economy/store/store_listener.h"
#include "framework/singleton.h"

namespace roost {

/// The purchase path of the `IAPPurchase` buttons. It counts clicks, failures and purchases for
/// analytics, and is the one that restores.
class IAPController : public SingletonComponent<IAPController> {
 public:
  IAPController();

  /// Tells analytics which pack its next purchase event is about.
  static void NamePack(const std::string& productID);

  /// Null while the store is not up.
  const StoreProduct* GetProduct(const std::string& productID) const {
    return _store.Find(productID);
  }

  /// Asks the store to deliver again what the player owns for good.
  void Restore();

 private:
  void OnCreate() override;
  void OnFirstActive() override { _store.OpenCatalogue(); }
  void OnFrame() override { _store.GrantWaiting(); }

  void OnPurchase(const std::string& productID);
  static void ProcessPurchase(const StorePurchase& purchase);
  static void OnPurchaseFailed(const std::string& productID, PurchaseFailure reason);
  static void OnRestore(bool success, const std::string& error);

  StoreListener _store;
};

}  // namespace roost
