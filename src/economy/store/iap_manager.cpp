/*
 * Buys a product for a caller who waits on a callback, and grants whatever the store reports as
 * bought. `BuyProductId` keeps the callback while the purchase runs, and `ProcessPurchase` or
 * `OnPurchaseFailed` answers it through `Answer`. Purchases are taken from the listener once a
 * frame.
 */
#include "economy/store/iap_manager.h"

#include "economy/store/catalogue.h"
#include "economy/store/iap_packs.h"
#include "economy/store/product_grants.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(IAPManager);

IAPManager::IAPManager()
    : _store("IAPManager", [this](const StorePurchase& purchase) { ProcessPurchase(purchase); }) {}

void IAPManager::OnCreate() {
  SingletonComponent::OnCreate();
  _store.initialized.Subscribe(this, &IAPManager::OnInitialized);
  _store.initializeFailed.Subscribe([](const std::string& reason) {
    Log::Error(Format("[IAPManager]: IAP initialize failed. Error: {0}", reason));
  });
  _store.purchaseFailed.Subscribe(this, &IAPManager::OnPurchaseFailed);
  // Opened last, when the handlers are in place, so that an early result is not missed.
  _store.OpenCatalogue();
}

void IAPManager::OnInitialized() {
  Log::Info("[IAPManager]: IAP Initialized!");
  Log::Info(Format("[IAPManager]: Total product {0}", _store.Products().size()));
  for (const StoreProduct& product : _store.Products()) {
    Log::Info(Format("[IAPManager]: Pack: {0} avaiablePurchase avaiable {1} Price: {2}", product.id,
                     product.availableToPurchase, product.localizedPrice));
  }
  // The loop above lists what the store offers; this one goes the other way and logs an error for
  // each catalogue row the store does not know.
  for (const PIAPPack& pack : Catalogue::All()) {
    if (!GetProductInfo(pack.productID))
      Log::Error(Format("[IAPManager]: Pack: {0} unavaiable", pack.productID));
  }
}

void IAPManager::BuyProductId(const std::string& productId, Result callback) {
  const auto fail = [&](std::string_view reason) {
    Log::Error(Format("[IAPManager]: BuyProductId: {0} fail-> {1}", productId, reason));
    Call(callback, false);
  };
  // May run before the check on the store, because the lookup gives null while the store is not up
  // and the pointer is not read until both have been tested.
  const StoreProduct* product = GetProductInfo(productId);
  if (!IsInitialized()) return fail("IAP not initialized");
  if (!product || !product->availableToPurchase) return fail("not purchasing or not found");
  // There is one slot for a callback, so a second purchase would overwrite the first caller's.
  // `IsPurchasing` also covers a purchase that has no callback here.
  if (_callback || _store.IsPurchasing()) return fail("another purchase is in flight");

  if (!_store.Buy(productId)) return;
  Log::Info(Format("[IAPManager]: Purchasing product : {0}", productId));
  _callback = std::move(callback);
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  Log::Info(
      Format("[IAPManager](PurchaseProcessingResult)<success> Product: {0}", purchase.productId));
  IAPPacks::isCheckPack = true;
  // Goes by the product in the store's report and not by a waiting caller, so a purchase nobody is
  // waiting for is granted too.
  GrantProduct(purchase.productId, PurchasePath::Packs);
  // The goods are granted before the caller hears of it. `Answer` empties `_callback` before
  // running it, so a callback that starts another purchase does not find itself still in the slot.
  Answer(true);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
  Log::Info(Format("[IAPManager](OnPurchaseFailed) product:{0} reason: {1}", productId, reason));
  Answer(false);
}

std::string IAPManager::GetPackIdWithIndex(std::size_t index) {
  // With three rows, indexes 0 to 2 are valid and 3 is logged.
  if (index < Catalogue::All().size()) return Catalogue::All()[index].productID;
  Log::Info(Format("[IAPManager]:(GetPackIdWithIndex) {0} out of index", index));
  return "";
}

void IAPManager::RestorePurchases() const {
  // Neither case asks the store for anything; only the message differs.
  Log::Info(IsInitialized()
                ? "RestorePurchases FAIL. Not supported on this platform. Current = Linux"
                : "[IAPManager]:RestorePurchases fail-> IAP not initialized");
}

}  // namespace roost
