/*
 * Chooses which offer popup opens from the home screen. A tap on the offers icon goes to the
 * moon-festival chooser or to OnShowPack, which turns to Halloween, then Christmas, then the
 * ordinary offers. The Halloween and moon-festival choosers redraw a number until its condition
 * holds, and may hand over to the ordinary offers. The weekday and weekend openers check the day
 * themselves, so callers need not.
 */
#include "home/screen/d_home.h"

#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/offers/packs/offer_packs.h"
#include "economy/seasons/popup_last_chance_pack.h"
#include "economy/seasons/season_calendar.h"
#include "economy/seasons/seasonal_packs.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/node.h"

namespace roost {
namespace {

/// The offers open from this level on, as the choosers' own gate has it.
constexpr int kOffersLevel = 19;
/// Of ten draws at Christmas, how many open a Christmas pack.
constexpr int kChristmasChances = 7;
constexpr int kDraws = 10;

bool HasReachedOffers() { return PlayerData::HighestLevel.Get() >= kOffersLevel; }

/// Draws choices from [1, end) until `allowed` holds. One of them always does.
template <class Allowed>
int Draw(int end, Allowed allowed) {
  // Redrawing gives the allowed choices equal odds. A predicate that refused them all would loop
  // forever, so each one passed here includes a weekday choice and its weekend opposite.
  int choice = Random::Range(1, end);
  while (!allowed(choice)) choice = Random::Range(1, end);
  return choice;
}

}  // namespace

ROOST_COMPONENT(DHome);

bool DHome::IsMoonFestival() { return SeasonCalendar::IsMoonFestival(); }
bool DHome::IsHalloweenEvent() { return SeasonCalendar::IsHalloweenEvent(); }
bool DHome::IsTimeChristMas() { return SeasonCalendar::IsTimeChristMas(); }
bool DHome::IsLastTimeChristMas() { return SeasonCalendar::IsLastTimeChristMas(); }

void DHome::Bind(Binder& bind) {
  bind.Field("offersButton", _offersButton);
  // These three entries may be absent from the layout, which is why OnFirstActive tests each
  // reference before using it.
  bind.Optional("moonFestivalPacks", _moonFestivalPacks);
  bind.Optional("halloweenPacks", _halloweenPacks);
  bind.Optional("christmasPack", _christmasPack);
  bind.Handler("OnClickOffers", &DHome::OnClickOffers);
  bind.Handler("OnShowPack", &DHome::OnShowPack);
  bind.Handler("OnShowMoonFestival", &DHome::OnShowMoonFestival);
}

// The seasons never overlap, so at most one of the seasonal entries shows.
void DHome::OnFirstActive() {
  const bool offers = HasReachedOffers();
  _offersButton->SetActive(offers);
  const auto show = [offers](const Ref<Node>& entry, bool inSeason) {
    if (entry) entry->SetActive(offers && inSeason);
  };
  show(_moonFestivalPacks, IsMoonFestival());
  show(_halloweenPacks, IsHalloweenEvent());
  show(_christmasPack, IsTimeChristMas());
}

// The icon is hidden below the offers' level, so that gate covers the moon-festival route too.
void DHome::OnClickOffers() { IsMoonFestival() ? OnShowMoonFestival() : OnShowPack(); }

void DHome::OnShowPack() {
  Log::Info("DHome.OnShowPack");
  if (!HasReachedOffers()) return;
  SoundManager::Instance().HandlePopupOpen();
  if (IsHalloweenEvent()) return OnShowEventHalloween();
  // The upper bound is excluded: a draw gives 0 to 9, and 0 to 6 open a Christmas pack. The other
  // three fall through to the ordinary offers.
  if (IsTimeChristMas() && Random::Range(0, kDraws) < kChristmasChances) {
    return OnShowEventChristMas();
  }
  // Called back to back on purpose: each returns at once on the other's days, so one popup opens.
  OnShowPopupPackRandom();
  OnShowWeekendOffer();
}

// Choices 1 to 4 follow saved flags. Choices 5 and 6 are opposites, so even with all four flags
// off one of them holds: 5 on a Tuesday, 6 at the weekend.
bool DHome::CheckShowPackHalloween(int n) {
  switch (n) {
    case 1:
      return PlayerData::canShowPartyPack.Get();
    case 2:
      return PlayerData::canShowBewitchingPack.Get();
    case 3:
      return PlayerData::canSHowWickedPack.Get();
    case 4:
      return PlayerData::canShowHauntingPack.Get();
    case 5:
      return !SeasonCalendar::IsWeekend();
    case 6:
      return SeasonCalendar::IsWeekend();
    default:
      return false;
  }
}

void DHome::OnShowEventHalloween() {
  // The end of 7 is excluded, giving 1 to 6. The numbers must mean the same here as in
  // CheckShowPackHalloween, with 6 handled by the default.
  switch (Draw(7, CheckShowPackHalloween)) {
    case 1:
      return PopupPartyPack::Instance().Show();
    case 2:
      return PopupBewitchingPack::Instance().Show();
    case 3:
      return PopupWickedPack::Instance().Show();
    case 4:
      return PopupHauntingPack::Instance().Show();
    case 5:
      return OnShowPopupPackRandom();
    default:
      return OnShowWeekendOffer();
  }
}

// Same scheme as the Halloween check, with three flags and then 4 and 5 as the weekday and weekend
// pair.
bool DHome::IsRandom(int n) {
  switch (n) {
    case 1:
      return PlayerData::IsMoonFestivalPack.Get();
    case 2:
      return PlayerData::IsMoonRabbitPack.Get();
    case 3:
      return PlayerData::IsMoonGoddessPack.Get();
    case 4:
      return !SeasonCalendar::IsWeekend();
    case 5:
      return SeasonCalendar::IsWeekend();
    default:
      return false;
  }
}

void DHome::OnShowMoonFestival() {
  // Draws 1 to 5, in step with the cases of IsRandom; 5 lands in the default.
  switch (Draw(6, IsRandom)) {
    case 1:
      return PopupMoonFestivalPack::Instance().Show();
    case 2:
      return PopupMoonRabbitPack::Instance().Show();
    case 3:
      return PopupMoonGoddessPack::Instance().Show();
    case 4:
      return OnShowPopupPackRandom();
    default:
      return OnShowWeekendOffer();
  }
}

void DHome::OnShowEventChristMas() {
  // An end of 3 gives 1 or 2, and an end of 4 adds the last-chance pack, so in the last days each
  // has one chance in three.
  switch (Random::Range(1, IsLastTimeChristMas() ? 4 : 3)) {
    case 1:
      return PopupNewYearPack::Instance().Show();
    case 2:
      return PopupChristmasPack::Instance().Show();
    default:
      return PopupLastChancePack::Instance().Show();
  }
}

void DHome::OnShowPopupPackRandom() {
  if (SeasonCalendar::IsWeekend()) return;
  // Draws 1 or 2, an even chance for either deal.
  Random::Range(1, 3) == 1 ? PopupPreparationisKey::Instance().Show()
                           : PopupLimitedTimeDeal::Instance().Show();
}

void DHome::OnShowWeekendOffer() {
  if (!SeasonCalendar::IsWeekend()) return;
  // Draws 1 to 3, so the weekday deals stay in the weekend choice with one chance in three each.
  switch (Random::Range(1, 4)) {
    case 1:
      return PopupPreparationisKey::Instance().Show();
    case 2:
      return PopupLimitedTimeDeal::Instance().Show();
    default:
      return PopupWeekendOffer::Instance().Show();
  }
}

}  // namespace roost
