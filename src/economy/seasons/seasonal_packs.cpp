#include "economy/seasons/seasonal_packs.h"

#include "data/sound/sound_manager.h"
#include "economy/seasons/candy_skin_packs.h"
#include "economy/seasons/popup_pack_event.h"
#include "economy/seasons/season_calendar.h"
#include "economy/seasons/seasonal_skin.h"
#include "economy/store/catalogue.h"
#include "economy/store/delivery.h"
#include "framework/action_event.h"

namespace roost {

ROOST_COMPONENT(PopupMoonFestivalPack);
ROOST_COMPONENT(PopupMoonRabbitPack);
ROOST_COMPONENT(PopupMoonGoddessPack);
ROOST_COMPONENT(PopupPartyPack);
ROOST_COMPONENT(PopupBewitchingPack);
ROOST_COMPONENT(PopupWickedPack);
ROOST_COMPONENT(PopupHauntingPack);
ROOST_COMPONENT(PopupChristmasPack);
ROOST_COMPONENT(PopupNewYearPack);

namespace SeasonalPackSteps {
namespace {

constexpr int kBarUnderPopup = 0;
constexpr int kBarOnTop = 98;

void PlayGiftSound() { SoundManager::Instance().CollectGift(); }

}  // namespace

void Grant(std::string_view productID, BasePopup* popup, int bird, const char* skin) {
  const PIAPPack& pack = Catalogue::Get(productID);
  const Delivery delivery(pack);
  const bool isOpen = popup && popup->IsShowed();
  if (pack.reveal == Reveal::Banner) {
    // With no banner listening, the coins fly by themselves.
    delivery.ShowBanner();
    PlayGiftSound();
    if (isOpen) popup->Hide();
  } else {
    delivery.FlyCoins();
    if (bird >= 0) SeasonalSkin::Dress(bird, skin);
    if (isOpen) popup->Hide(PlayGiftSound);
  }
  if (PopupPackEvent* window = PopupPackEvent::Find()) window->OnClickBuyPack();
}

void LowerBottomBar(bool lowered) {
  ActionEvent::OnSetLayerCanvas(lowered ? kBarUnderPopup : kBarOnTop);
}

}  // namespace SeasonalPackSteps

namespace {

/// Opens `Pack` for the card of its bird, in its season.
template <class Pack>
bool OpenFor(int bird, bool inSeason) {
  if (!inSeason || bird != Pack::kBird) return false;
  Pack::Instance().Show(true, bird);
  return true;
}

}  // namespace

bool OpenSeasonalSkinPack(int bird) {
  const bool moon = SeasonCalendar::IsMoonFestival();
  const bool halloween = SeasonCalendar::IsHalloweenEvent();
  const bool christmas = SeasonCalendar::IsTimeChristMas();
  return OpenFor<PopupMoonRabbitPack>(bird, moon) || OpenFor<PopupMoonGoddessPack>(bird, moon) ||
         OpenFor<PopupBewitchingPack>(bird, halloween) ||
         OpenFor<PopupWickedPack>(bird, halloween) || OpenFor<PopupHauntingPack>(bird, halloween) ||
         OpenFor<PopupSantaVictorPack>(bird, christmas) ||
         OpenFor<PopupElfFredPack>(bird, christmas) ||
         OpenFor<PopupRudolfTrevorPack>(bird, christmas);
}

}  // namespace roost
