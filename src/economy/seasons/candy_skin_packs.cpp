/*
 * Sells Christmas skins for candy. The template's buy button calls the shared steps here, which
 * end in one of three ways: a toast for an owned skin, the earn-candy popup when candy is short,
 * or the purchase.
 */
#include "economy/seasons/candy_skin_packs.h"

#include "data/language/game_language.h"
#include "economy/seasons/candy_christmas.h"
#include "economy/seasons/popup_earn_candy.h"
#include "economy/seasons/seasonal_skin.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"

namespace roost {

ROOST_COMPONENT(PopupSantaVictorPack);
ROOST_COMPONENT(PopupElfFredPack);
ROOST_COMPONENT(PopupRudolfTrevorPack);

template <class T>
void CandySkinPack<T>::ShowTut() {
  this->Hide();
  PopupEarnCandy::Instance().Show(true);
}

// `ShowTut` is defined in this file and not in the header, so each new pack needs its own
// instantiation here to link.
template class CandySkinPack<PopupSantaVictorPack>;
template class CandySkinPack<PopupElfFredPack>;
template class CandySkinPack<PopupRudolfTrevorPack>;

namespace CandySkinPackSteps {

void ShowCandy(bool shown) {
  ActionEvent::OnDisplayBalanceCandy(shown);
  ActionEvent::OnSetLayerCanvasBallance(shown);
}

bool IsBought(const StoredFlag& bought, int bird) {
  // A skin owned by another route counts too, so it cannot be paid for a second time.
  return bought.Get() || SeasonalSkin::IsOwned(bird);
}

bool Buy(BasePopup& popup, const StoredFlag& bought, int bird, bool isShop) {
  if (IsBought(bought, bird)) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_candy_unlocked"));
    return false;
  }
  // A balance of 99 is short; exactly 100 buys the skin and leaves 0.
  if (PlayerData::CandyChristMas.Get() < kPrice) {
    popup.Hide();
    PopupEarnCandy::Instance().Show(isShop);
    return false;
  }
  CandyChristmas::SpendCandy(kPrice);
  popup.Hide();
  SeasonalSkin::Dress(bird, Const::SKIN_CHRISTMAS);
  bought.Set(true);
  return true;
}

}  // namespace CandySkinPackSteps
}  // namespace roost
