/*
 * Sells one type of booster for coins and shows how many the player holds. The layout fills in the
 * type, both deals and the icon. A purchase checks the coins, goes through `BoosterController`,
 * and then brings the shop's coin text, the flying number and the stock label up to date.
 */
#include "economy/store/booster_shelf.h"

#include "data/player/player_data.h"
#include "economy/balances/booster_controller.h"
#include "economy/store/popup_shop_item.h"
#include "economy/store/refusal.h"
#include "framework/toasts/booster_number.h"
#include "level/boosters/boosters.h"
#include "level/boosters/purchase_popups.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(BoosterShelf);

void BoosterShelf::Bind(Binder& bind) {
  bind.Field("type", _type);
  bind.Field("count", _single.count);
  bind.Field("price", _single.price);
  bind.Field("comboCount", _combo.count);
  bind.Field("comboPrice", _combo.price);
  bind.Field("icon", _icon);
  bind.Field("numberBoosterObj", _numberBoosterObj);
  bind.Field("stockText", _stockText);
  bind.Handler("Buy", &BoosterShelf::Buy);
  bind.Handler("ShowInfor", [this] { ShowInfor(); });
}

void BoosterShelf::ShowStock() {
  _stockText->SetText(std::to_string(Boosters::Stock(_type).Get()));
}

void BoosterShelf::Buy(bool isCombo) {
  PopupShopItem& shop = PopupShopItem::Instance();
  // Copies the chosen deal, so the check, the purchase and the display below all use the same
  // count and price.
  const auto [count, price] = isCombo ? _combo : _single;
  // A balance equal to the price is enough: 100 coins buy a deal at 100, while 99 lead to the
  // refusal and on to `OnClickCoins`, with nothing bought.
  if (PlayerData::TotalCoin.Get() < price) {
    Refuse("txt_not_have_coin");
    return shop.OnClickCoins();
  }
  switch (_type) {
    case BoosterType::RuleBreaker:
      BoosterController::BuyBoosterHint(count, price);
      break;
    case BoosterType::Branch:
      BoosterController::BuyBoosterBranch(count, price);
      break;
    // Takes in whatever type has no case of its own, as the default in `ShowInfor` does. A new
    // `BoosterType` needs a case in both, or it is sold and explained as the Back booster.
    default:
      BoosterController::BuyBoosterBack(count, price);
  }
  shop.UpdateCoinTextShop(price);
  Pool::Spawn<BoosterNumber>(_numberBoosterObj, shop.GetNode()).SetValue(count, _icon);
  // Comes after the purchase, because the label is written from the stock as it stands at the
  // call.
  ShowStock();
}

void BoosterShelf::ShowInfor() const {
  switch (_type) {
    case BoosterType::RuleBreaker:
      return PopupHintBooster::Instance().Show(true);
    case BoosterType::Branch:
      return PopupBranchBooster::Instance().Show(true);
    default:
      return PopupBackBooster::Instance().Show(true);
  }
}

}  // namespace roost
