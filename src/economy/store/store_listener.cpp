/*
 * Queues purchases as the connection reports them, and grants them from a call made every frame
 * once a screen can take them. Each grant runs under a savepoint, so a failure leaves neither half
 * a grant in storage nor a confirmation with the store.
 */
#include "economy/store/store_listener.h"

#include "data/language/game_language.h"
#include "economy/store/catalogue.h"
#include "economy/store/delivery.h"
#include "economy/store/refusal.h"
#include "framework/global_setting.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/scene/screens.h"
#include "platform/storage/prefs.h"

namespace roost {

namespace {

bool CanReceiveGoods() { return GlobalSetting::Scene != SCENE::LOADING && !Screens::IsLoading(); }

}  // namespace

StoreListener::StoreListener(std::string name, Grant grant)
    : StoreConnection(std::move(name)), _grant(std::move(grant)) {
  // Only queued here, since a purchase may be reported while the game is still loading.
  purchased.Subscribe([this](const StorePurchase& purchase) { _waiting.push_back(purchase); });
}

void StoreListener::OpenCatalogue() {
  std::vector<ProductDefinition> products;
  for (const PIAPPack& pack : Catalogue::All()) {
    products.push_back({pack.productID, pack.productType, pack.productValueTracked});
  }
  Open(std::move(products));
}

bool StoreListener::Buy(const std::string& productID) {
  const PIAPPack* pack = Catalogue::Find(productID);
  // A balance cannot grow past its limit, and a purchase that is clipped has been paid in part
  // for nothing.
  if (pack && !HasRoomFor(pack->goods)) {
    Log::Info(Format("The purchase of {0} is refused: the balances are full", productID));
    Refuse("txt_balance_full");
    return false;
  }
  Purchase(productID, pack && !pack->title.empty() ? GameLanguage::Get(pack->title) : "");
  return true;
}

void StoreListener::GrantWaiting() {
  // The screen is checked before each purchase, so a grant that starts a change of screen leaves
  // the rest queued.
  while (!_waiting.empty() && CanReceiveGoods()) {
    const StorePurchase purchase = _waiting.front();
    // Removed before the grant, so a failed one is not tried again every frame.
    _waiting.pop_front();
    if (Grants(purchase)) Confirm(purchase);
  }
}

bool StoreListener::Grants(const StorePurchase& purchase) const {
  Prefs::Savepoint before;
  try {
    _grant(purchase);
    return true;
  } catch (const FatalError&) {
    // Passed on rather than treated as a failed grant. Handlers are tried in order, so this one
    // must stay first.
    throw;
  } catch (const std::exception& error) {
    // Half a grant would be paid again in full with the next delivery.
    before.RollBack();
    Fault(Format("The purchase of {0} was not granted, and waits for the next start: {1}",
                 purchase.productId, error.what()));
    return false;
  }
}

}  // namespace roost
