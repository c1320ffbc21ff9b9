/*
 * Maps each product ID to the function that hands the product over, and calls it with the
 * catalogue entry and the purchase path. Some functions credit the player directly, and others
 * pass the work to the shop, to the pack's own popup or to its class. Where both the shop and a
 * popup could show a pack, the choice depends on which is open at that moment. All share one
 * signature, so that the table can hold them as plain function pointers.
 */
#include "economy/store/product_grants.h"

#include <map>

#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/lives/popup_extra_lives.h"
#include "economy/offers/lives/popup_live_pack.h"
#include "economy/offers/packs/offer_packs.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "economy/seasons/popup_last_chance_pack.h"
#include "economy/seasons/seasonal_packs.h"
#include "economy/store/catalogue.h"
#include "economy/store/popup_shop_item.h"
#include "events/golden_pass/popup_active_golden_pass.h"
#include "framework/action_event.h"
#include "home/collection/skin_store_purchase.h"
#include "online/backend/play_fab_manager.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"

namespace roost {

namespace {

using Grant = void (*)(const PIAPPack&, PurchasePath);

void Coins(const PIAPPack& pack, PurchasePath) {
  GlobalEventManager::Instance().UpdateCoinParams(pack.goods.coins, pack.coinLocation);
  // `ShowCoin` credits the coins itself, so the return keeps them from being credited twice. With
  // the shop closed they are credited below, without a flight.
  if (PopupShopItem::IsOpen()) return PopupShopItem::Instance().ShowCoin(pack.goods.coins);
  CurrencyController::EarnCoin(pack.goods.coins);
}

/// Whether the shop, rather than the pack's own popup, should show what was bought.
template <class Popup>
bool IsSoldByShop() {
  // The pack's own popup wins when both are open, and also serves when neither is.
  return !Popup::IsOpen() && PopupShopItem::IsOpen();
}

void Tickets(const PIAPPack& pack, PurchasePath) {
  if (IsSoldByShop<PopupPackAdTicket>()) {
    PopupShopItem::Instance().BuyPack(pack);
  } else {
    PopupPackAdTicket::Instance().OnPurchased(pack.goods.tickets);
  }
  // Announced after either branch, so listeners hear of the tickets whichever popup took them.
  ActionEvent::AdTicketPurchased(pack.goods.tickets);
  CurrencyController::OnDisplayNewAdTicket(pack.goods.tickets);
}

void RemoveAds(const PIAPPack&, PurchasePath) {
  // The flag is cleared before `OnRemoveAds` is raised, because listeners such as the shop decide
  // again what to show when they hear it.
  PlayerData::IsNotRemoveAds.Set(false);
  PlayFabManager::Instance().SaveRemoveAds();
  ActionEvent::OnRemoveAds();
  IAAManager::DestroyBanner();
  ActionEvent::OnHideBannerContainer();
}

/// A popup that is not open grants all the same, unseen.
template <class Popup>
void Through(const PIAPPack&, PurchasePath) {
  // Neither the pack nor the path is passed on, so the popup has to know its own goods.
  Popup::Instance().OnClickBuy();
}

/// For a pack that the shop sells too. The event only announces it.
template <class Popup, auto& bought>
void ThroughOrShop(const PIAPPack& pack, PurchasePath path) {
  // `bought` is a template argument, which lets each row of the table name its own event and still
  // be a plain function pointer. It is raised after the pack has been handed on, by either route.
  IsSoldByShop<Popup>() ? PopupShopItem::Instance().BuyPack(pack) : Through<Popup>(pack, path);
  bought();
}

/// Granted by the pack's own class, which needs no popup for it.
template <class Pack>
void Seasonal(const PIAPPack&, PurchasePath) {
  Pack::GetReward();
}

// One product ID is sold in two places, and only the path tells them apart: `Single` goes to
// `PopupLivePack`, and `Packs` to `PopupExtraLives`.
void ExtraLives(const PIAPPack& pack, PurchasePath path) {
  (path == PurchasePath::Single ? Through<PopupLivePack> : Through<PopupExtraLives>)(pack, path);
}

/// Which skin it is was put on record when the purchase began.
void Skin(const PIAPPack& pack, PurchasePath) { SkinStorePurchase::Grant(pack.productID); }

// A new product needs a row here, or nothing is given for it. The keys must equal the catalogue's
// product IDs, as the same ID is used for both lookups. They are views of string literals, which
// last for the whole run.
const std::map<std::string_view, Grant> kGrants = {
    {"coins_1", Coins},
    {"coins_2", Coins},
    {"coins_3", Coins},
    {"coins_4", Coins},
    {"coins_5", Coins},
    {"coins_6", Coins},
    {"pack_ticket_1", Tickets},
    {"pack_ticket_2", Tickets},
    {"pack_ticket_3", Tickets},
    {"remove_ads", RemoveAds},
    {"golden_pass", Through<PopupActiveGoldenPass>},
    {"pack_1", ThroughOrShop<PopupStarterPack, ActionEvent::OnBuyStarterPack>},
    {"pack_billy", ThroughOrShop<PopupBillyPack, ActionEvent::OnBuyBillyPack>},
    {"pack_victor", ThroughOrShop<PopupVictorPack, ActionEvent::OnBuyeVictorPack>},
    {"pack_extra_lives", ExtraLives},
    {"pack_branch_stockpile", Through<PopupBranchStockpile>},
    {"pack_weekend_offer", Through<PopupWeekendOffer>},
    {"pack_preparation_is_key", Through<PopupPreparationisKey>},
    {"pack_limited_time_deal", Through<PopupLimitedTimeDeal>},
    {"pack_nonstop_playing", Through<PopupNonStopPlaying>},
    {"qz_pack_shard_1", Through<PopupPuzzleSolver>},
    {"qz_pack_shard_2", Through<PopupJigsawSolvers>},
    {"unlock_bird_glam", Skin},
    {"unlock_bird_unique_1", Skin},
    {"pack_event_1", Seasonal<PopupMoonFestivalPack>},
    {"pack_event_2", Seasonal<PopupMoonRabbitPack>},
    {"pack_event_3", Seasonal<PopupMoonGoddessPack>},
    {"pack_event_4", Seasonal<PopupPartyPack>},
    {"pack_event_5", Seasonal<PopupBewitchingPack>},
    {"pack_event_6", Seasonal<PopupWickedPack>},
    {"pack_event_7", Seasonal<PopupHauntingPack>},
    {"pack_event_8", Seasonal<PopupChristmasPack>},
    {"pack_event_9", Seasonal<PopupNewYearPack>},
    {"pack_event_10", Seasonal<PopupLastChancePack>},
};

}  // namespace

void GrantProduct(std::string_view productID, PurchasePath path) {
  const auto grant = kGrants.find(productID);
  // The catalogue is asked only for an ID that has a row.
  if (grant != kGrants.end()) grant->second(Catalogue::Get(productID), path);
}

}  // namespace roost
