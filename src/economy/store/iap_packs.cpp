/*
 * Shows the store's price for `_packId` and passes a click to `IAPManager`. The price is read
 * once, on first activation, and the label keeps its laid-out text if the store has no such
 * product by then.
 */
#include "economy/store/iap_packs.h"

#include "economy/store/iap_manager.h"
#include "economy/store/refusal.h"
#include "framework/global_setting.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

namespace {

/// What a store in its test mode writes for every price.
constexpr std::string_view kTestPrice = "$0.01";

}  // namespace

ROOST_COMPONENT(IAPPacks);

void IAPPacks::Bind(Binder& bind) {
  bind.Field("packId", _packId);
  bind.Field("priceText", _priceText);
  bind.Handler("OnBuyClick", &IAPPacks::OnBuyClick);
}

void IAPPacks::OnFirstActive() {
  const StoreProduct* product = IAPManager::Instance().GetProductInfo(_packId);
  if (!product) return;
  const std::string& price = product->localizedPriceString;
  // In test mode the text is rebuilt from the numeric price: "$0.01" with a price of 4.99 shows as
  // "$4.99".
  _priceText->SetLiteral(price == kTestPrice ? Format("${0}", product->localizedPrice) : price);
}

void IAPPacks::OnBuyClick() {
  if (!GlobalSetting::NetworkRequirement()) return Refuse("txt_no_internet");
  // Captures nothing, so it can still run after the button is gone.
  IAPManager::Instance().BuyProductId(_packId, [](bool success) {
    if (!success) Refuse("txt_not_connect_ranking");
  });
}

}  // namespace roost
