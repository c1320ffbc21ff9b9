/*
 * Grants the seasonal store packs and finds the pack that sells a given bird's skin. A grant looks
 * the product up in the catalogue, delivers it, and then follows the pack's reveal: a banner, or
 * flying coins with an optional skin. The lookup walks the skin packs of three seasons, and serves
 * both the question and the opening, so the two cannot disagree.
 */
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
  // `popup` is null when the purchase is reported with no such popup in existence; the goods are
  // delivered all the same.
  const bool isOpen = popup && popup->IsShowed();
  // Only the other branch dresses a bird, so a pack that brings a skin must not be given the
  // banner reveal in the catalogue.
  if (pack.reveal == Reveal::Banner) {
    // With no banner listening, the coins fly by themselves.
    delivery.ShowBanner();
    PlayGiftSound();
    if (isOpen) popup->Hide();
  } else {
    delivery.FlyCoins();
    if (bird >= 0) SeasonalSkin::Dress(bird, skin);
    // Here the sound belongs to the hide, so a grant with the popup closed makes none; the banner
    // branch plays it either way.
    if (isOpen) popup->Hide(PlayGiftSound);
  }
  // Comes after both branches, since the window may frame the pack whichever way it is revealed.
  if (PopupPackEvent* window = PopupPackEvent::Find()) window->OnClickBuyPack();
}

void LowerBottomBar(bool lowered) {
  ActionEvent::OnSetLayerCanvas(lowered ? kBarUnderPopup : kBarOnTop);
}

}  // namespace SeasonalPackSteps

namespace {

/// Whether `Pack` sells the skin of `bird` now; opens it for the bird's card if `open` is set.
template <class Pack>
bool OfferFor(int bird, bool inSeason, bool open) {
  if (!inSeason || bird != Pack::kBird) return false;
  // Passing true marks the pack as opened from My Bird, which lets one that lowers the bottom bar
  // do so and restore it when destroyed.
  if (open) Pack::Instance().Show(true, bird);
  return true;
}

bool SeasonalSkinPack(int bird, bool open) {
  const bool moon = SeasonCalendar::IsMoonFestival();
  const bool halloween = SeasonCalendar::IsHalloweenEvent();
  const bool christmas = SeasonCalendar::IsTimeChristMas();
  // Stops at the first match, so at most one pack opens. Bird 3 at Halloween passes the moon packs
  // and the pack for bird 1, then matches `PopupWickedPack`. No two packs here share a bird, so
  // their order does not affect the result.
  return OfferFor<PopupMoonRabbitPack>(bird, moon, open) ||
         OfferFor<PopupMoonGoddessPack>(bird, moon, open) ||
         OfferFor<PopupBewitchingPack>(bird, halloween, open) ||
         OfferFor<PopupWickedPack>(bird, halloween, open) ||
         OfferFor<PopupHauntingPack>(bird, halloween, open) ||
         OfferFor<PopupSantaVictorPack>(bird, christmas, open) ||
         OfferFor<PopupElfFredPack>(bird, christmas, open) ||
         OfferFor<PopupRudolfTrevorPack>(bird, christmas, open);
}

}  // namespace

// With `open` false the walk only compares, so cards may ask this without showing anything.
bool HasSeasonalSkinPack(int bird) { return SeasonalSkinPack(bird, false); }

bool OpenSeasonalSkinPack(int bird) { return SeasonalSkinPack(bird, true); }

}  // namespace roost
