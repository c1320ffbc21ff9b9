#include "economy/store/iap_manager.h"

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
  _store.purchaseFailed.Subscribe(this,
                                  [this](const std::string&, PurchaseFailure) { Answer(false); });
  _store.OpenCatalogue();
}

void IAPManager::OnInitialized() {
  Log::Info("[IAPManager]: IAP Initialized!");
  Log::Info(Format("[IAPManager]: Total product {0}", _store.Products().size()));
}

void IAPManager::BuyProductId(const std::string& productId, Result callback) {
  const auto fail = [&](std::string_view reason) {
    Log::Error(Format("[IAPManager]: BuyProductId: {0} fail-> {1}", productId, reason));
    Call(callback, false);
  };
  const StoreProduct* product = GetProductInfo(productId);
  if (!IsInitialized()) return fail("IAP not initialized");
  if (!product || !product->availableToPurchase) return fail("not purchasing or not found");
  if (_callback || _store.IsPurchasing()) return fail("another purchase is in flight");

  Log::Info(Format("[IAPManager]: Purchasing product : {0}", productId));
  _callback = std::move(callback);
  _store.Buy(productId);
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  Log::Info(
      Format("[IAPManager](PurchaseProcessingResult)<success> Product: {0}", purchase.productId));
  IAPPacks::isCheckPack = true;
  GrantProduct(purchase.productId, PurchasePath::Packs);
  Answer(true);
}

}  // namespace roost
