/*
 * Carries a purchase from the `EvtOnPurchase` event to the store, and the store's answer back to
 * the grant, the counters and the refusal messages. `OnCreate` subscribes the handlers, and
 * `OnFirstActive` opens the catalogue. Each frame then lets the listener hand waiting purchases to
 * `ProcessPurchase`.
 */
#include "economy/store/iap_controller.h"

#include "data/player/player_data.h"
#include "economy/store/catalogue.h"
#include "economy/store/product_grants.h"
#include "economy/store/refusal.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "services/analytics/global_event_manager.h"

namespace roost {

namespace {

/// The share of a price that counts as revenue.
constexpr float kIapRate = 0.85F;

}  // namespace

ROOST_COMPONENT(IAPController);

IAPController::IAPController() : _store("IAPController", ProcessPurchase) {}

void IAPController::OnCreate() {
  SingletonComponent::OnCreate();
  PlayerData::EvtOnPurchase.Subscribe(this, &IAPController::OnPurchase);
  _store.initialized.Subscribe([] { Log::Info("The store is initialised"); });
  _store.initializeFailed.Subscribe([](const std::string& reason) {
    Log::Info(Format("The store did not initialise: {0}", reason));
  });
  _store.purchaseFailed.Subscribe(OnPurchaseFailed);
}

void IAPController::NamePack(const std::string& productID) {
  const PIAPPack* pack = Catalogue::Find(productID);
  GlobalEventManager& analytics = GlobalEventManager::Instance();
  // Both fields are shared by the whole game, so an unknown product resets them and does not leave
  // the previous pack's name and value behind. A price of 10 dollars gives a value of 8.5.
  analytics.PackName = pack ? pack->productName : IAPPackName::Unknown;
  analytics.PackValue = pack ? pack->productValueTracked * kIapRate : 0;
}

void IAPController::OnPurchase(const std::string& productID) {
  // A product without a row in the catalogue is turned away before the store is asked to charge
  // for it.
  if (!Catalogue::Find(productID)) return Refuse("txt_no_internet");
  _store.Buy(productID);
}

void IAPController::ProcessPurchase(const StorePurchase& purchase) {
  Log::Info(Format("OnPurchaseCompleted = {0}", purchase.productId));
  GrantProduct(purchase.productId, PurchasePath::Single);
  // A restored product is granted like a new one, but no new sale took place, so it is neither
  // named to analytics nor counted.
  if (!purchase.isRestored) {
    NamePack(purchase.productId);
    PlayerData::CountTotalIAPPurchased.Add(1);
  }
  Log::Info(Format("Purchase Complete - Product: {0}", purchase.productId));
}

void IAPController::OnPurchaseFailed(const std::string& productID, PurchaseFailure reason) {
  Log::Info(Format("Purchase failed - Product: {0}, reason: {1}", productID, reason));
  // Named again here, ahead of the counter, since the shared fields may have been set for another
  // pack since the click.
  NamePack(productID);
  PlayerData::CountTotalIAPFailed.Add(1);
  Refuse("txt_not_connect_ranking");
}

void IAPController::Restore() { _store.Restore(OnRestore); }

void IAPController::OnRestore(bool success, const std::string& error) {
  if (success) return Log::Info("Restore Successful");
  Log::Info(Format("Restore Failed with error: {0}", error));
  Refuse("txt_not_connect_ranking");
}

}  // namespace roost
