/*
 * Shows a price for `_productID` and turns a click into an `EvtOnPurchase` event, which
 * `IAPController` subscribes to.
 */
#include "economy/store/iap_purchase.h"

#include "data/player/player_data.h"
#include "economy/store/catalogue.h"
#include "economy/store/iap_controller.h"
#include "economy/store/refusal.h"
#include "framework/global_setting.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(IAPPurchase);

void IAPPurchase::Bind(Binder& bind) {
  bind.Field("productID", _productID);
  bind.Field("txtPrice", _txtPrice);
  bind.Handler("Purchase", &IAPPurchase::Purchase);
}

void IAPPurchase::OnFirstActive() {
  if (const StoreProduct* product = IAPController::Instance().GetProduct(_productID)) {
    return _txtPrice->SetLiteral(product->localizedPriceString);
  }
  // The store has no price to give, so the catalogue's dollar price stands in, or an empty label
  // for an unknown product.
  const PIAPPack* pack = Catalogue::Find(_productID);
  _txtPrice->SetLiteral(pack ? pack->productPriceInUSD : "");
}

void IAPPurchase::Purchase() {
  // Naming and counting come before the network check, so a click made offline is counted as well.
  IAPController::NamePack(_productID);
  PlayerData::CountTotalIAPClicked.Add(1);
  if (!GlobalSetting::NetworkRequirement()) return Refuse("txt_no_internet");
  PlayerData::EvtOnPurchase(_productID);
}

}  // namespace roost
