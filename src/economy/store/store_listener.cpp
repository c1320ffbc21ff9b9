#include "economy/store/store_listener.h"

#include "data/language/game_language.h"
#include "economy/store/catalogue.h"
#include "framework/global_setting.h"
#include "platform/scene/screens.h"

namespace roost {

namespace {

bool CanReceiveGoods() { return GlobalSetting::Scene != SCENE::LOADING && !Screens::IsLoading(); }

}  // namespace

StoreListener::StoreListener(std::string name, Grant grant)
    : StoreConnection(std::move(name)), _grant(std::move(grant)) {
  purchased.Subscribe([this](const StorePurchase& purchase) { _waiting.push_back(purchase); });
}

void StoreListener::OpenCatalogue() {
  std::vector<ProductDefinition> products;
  for (const PIAPPack& pack : Catalogue::All()) {
    products.push_back({pack.productID, pack.productType, pack.productValueTracked});
  }
  Open(std::move(products));
}

void StoreListener::Buy(const std::string& productID) {
  const PIAPPack* pack = Catalogue::Find(productID);
  Purchase(productID, pack && !pack->title.empty() ? GameLanguage::Get(pack->title) : "");
}

void StoreListener::GrantWaiting() {
  while (!_waiting.empty() && CanReceiveGoods()) {
    const StorePurchase purchase = _waiting.front();
    _waiting.pop_front();
    Call(_grant, purchase);
    Confirm(purchase);
  }
}

}  // namespace roost
