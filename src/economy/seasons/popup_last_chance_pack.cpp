/*
 * Offers the last-chance pack and grants it once bought. The calendar decides both which text
 * shows and whether the buy button reaches the store, while the grant asks neither the calendar
 * nor the popup.
 */
#include "economy/seasons/popup_last_chance_pack.h"

#include "data/language/game_language.h"
#include "economy/seasons/candy_christmas.h"
#include "economy/seasons/popup_pack_event.h"
#include "economy/seasons/season_calendar.h"
#include "economy/store/catalogue.h"
#include "economy/store/delivery.h"
#include "economy/store/iap_purchase.h"
#include "framework/toasts/noti.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr char kProductID[] = "pack_event_10";

}  // namespace

ROOST_COMPONENT(PopupLastChancePack);

void PopupLastChancePack::Bind(Binder& bind) {
  bind.Field("t_lastChange", _lastChange);
  bind.Field("t_pack", _pack);
  bind.Field("iapPack", _iapPack);
  bind.Handler("Close", &PopupLastChancePack::Close);
  bind.Handler("OnClickBuy", &PopupLastChancePack::OnClickBuy);
}

void PopupLastChancePack::SetupPack() {
  const bool onSale = SeasonCalendar::IsLastTimeChristMas();
  const SeasonDates& dates = SeasonCalendar::Dates();
  // Before the stretch the text names its first day, and during it the last day of Christmas. With
  // the default dates these are 1 January and 8 January.
  _lastChange->SetText(
      GameLanguage::Get("txt_last_chance_soon", SeasonCalendar::DateText(dates.lastTimeChristMas)));
  _pack->SetText(
      GameLanguage::Get("txt_last_chance_now", SeasonCalendar::DateText(dates.endTimeChristMas)));
  _lastChange->GetNode().SetActive(!onSale);
  _pack->GetNode().SetActive(onSale);
}

void PopupLastChancePack::OnClickBuy() {
  // Checked again at the tap, because the popup can also be opened while the pack is not on sale.
  if (!SeasonCalendar::IsLastTimeChristMas()) {
    return Noti::Instance().ShowNoti(
        GameLanguage::Get("txt_candy_availability",
                          SeasonCalendar::DateText(SeasonCalendar::Dates().lastTimeChristMas)));
  }
  _iapPack->Purchase();
}

void PopupLastChancePack::GetReward() {
  // The candy is credited by hand, apart from the catalogue delivery below.
  CandyChristmas::AddCandy(kCandy);
  // Made for what its construction delivers; nothing is called on it afterwards.
  const Delivery lives(Catalogue::Get(kProductID));
  // The store may report the purchase with no popup in existence, so the pointer is tested before
  // it is asked whether it shows.
  if (PopupLastChancePack* open = Find(); open && open->IsShowed()) open->Hide();
  if (PopupPackEvent* window = PopupPackEvent::Find()) window->OnClickBuyPack();
}

}  // namespace roost
