/*
 * Shows how the race ended for the player, taken from the stored record: place, score, badge, bag
 * and chest. `Show` lowers the home buttons' canvas, and both ways of hiding raise it again from
 * the callback of `Hide`, so a new way out has to do the same. Collecting leads to the claim popup
 * only when the place is known and the chest is still unopened.
 */
#include "events/bird_race/popup_bull_end.h"

#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_claim_bird_race.h"
#include "events/bird_race/rating_bull_seye.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// The home buttons' canvas order beneath popups, and while this one shows.
constexpr int kHomeButtonsOrder = 98;
constexpr int kLoweredOrder = 0;

}  // namespace

ROOST_COMPONENT(PopupBullEnd);

void PopupBullEnd::Bind(Binder& bind) {
  bind.Field("myEventRating", _myEventRating);
  bind.Field("profileEndEvent", _profileEndEvent);
  bind.Field("iconRankingObj", _iconRankingObj);
  bind.Field("bag", _bag);
  bind.Field("ranking", _ranking);
  bind.Field("describe", _describe);
  bind.Field("collectText", _collectText);
  bind.Field("iconBag", _iconBag);
  bind.Field("iconRanking", _iconRanking);
  bind.Field("time", _time);
  bind.Handler("OnClickCollect", &PopupBullEnd::OnClickCollect);
  bind.Handler("Close", &PopupBullEnd::Close);
}

void PopupBullEnd::Show() {
  _time->DisplayTime(DataBirdRaceManager::UserDataBirdRace._endTime);
  BasePopup::Show([this] { ShowOwnRow(); });
  ActionEvent::OnSetLayerCanvas(kLoweredOrder);
}

void PopupBullEnd::ShowOwnRow() {
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  const int place = race.MyPlace;
  // Places count from 0, so 0 is the winner and a negative number means that no place was found.
  // The texts change with it, and the button then offers a plain OK.
  const bool known = place >= 0;
  _describe->SetKey(known ? "txt_event_br_end_describe" : "txt_event_br_end_no_place");
  _collectText->SetKey(known ? "txt_event_br_collect" : "txt_ok");
  _myEventRating->InitBullSeyes(RankBullSeye::Own(place, race.DartsLevels));
  const BullSeyeData* band = BullSeyeDataSO::Instance().BandOf(place);
  // The band is null for an unknown place and for one past the last band; both show an empty
  // chest.
  _myEventRating->InitDataChest(band ? band->RewardBullSeye : RewardVipPassList{});
  _myEventRating->SetIconBag(BullSeyeDataSO::BagOf(place));
  const int bag = BullSeyeDataSO::BagOf(place);
  // The bag is -1 off the board, and the picture list may be shorter than the bags, so both ends
  // are checked before indexing.
  const bool hasBag = bag >= 0 && static_cast<std::size_t>(bag) < _iconBag.size();
  _bag->SetActive(hasBag);
  if (hasBag) _bag->SetPicture(_iconBag[bag]);
  // Badges are picked by the place itself: with three pictures, places 0 to 2 get one and place 3
  // hides the badge.
  const bool hasBadge = place >= 0 && static_cast<std::size_t>(place) < _iconRanking.size();
  _iconRankingObj->SetActive(hasBadge);
  if (hasBadge) _ranking->SetPicture(_iconRanking[place]);
  _profileEndEvent->SetActive(true);
  _myEventRating->SlideUp();
}

// Once the chest has been opened there is nothing more to collect, however often this is tapped.
void PopupBullEnd::OnClickCollect() {
  if (!DataBirdRaceManager::UserDataBirdRace.GetCheckEnd()) return Close();
  // A place that the backend never gave has no chest: a guessed one would pay what was not earned.
  if (DataBirdRaceManager::UserDataBirdRace.MyPlace < 0) {
    // This path never reaches the claim popup, so the race is closed here; otherwise it would stay
    // waiting for a chest that cannot be given.
    DataBirdRaceManager::CloseRace();
    return Close();
  }
  // The claim popup opens from the callback, after the canvas order is restored.
  Hide([] {
    ActionEvent::OnSetLayerCanvas(kHomeButtonsOrder);
    PopupClaimBirdRace::Instance().Show();
  });
}

// Only hides the popup. The record is left as it was, so closing does not count as collecting.
void PopupBullEnd::Close() {
  Hide([] { ActionEvent::OnSetLayerCanvas(kHomeButtonsOrder); });
}

}  // namespace roost
