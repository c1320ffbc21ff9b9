/*
 * Loads the race's board within a bounded wait and fills the popup with a row for each entry and
 * one for the player. Show runs Load, which ends in one of three ways: Build, a hand-over to
 * PopupBullEnd, or a notice and a switch to the play tab. ShowSample goes straight to Build with
 * what the client already holds. _canShowRanking records that the board was complete, and
 * OnClickCollect does nothing without it.
 */
#include "events/bird_race/popup_bull_seye.h"

#include "data/language/game_language.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_bull_end.h"
#include "events/bird_race/rating_bull_seye.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "online/boards/bull_seyes_controler_data_sever.h"
#include "platform/core/parse.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kLoadTries = 3;
constexpr float kHeldListWait = 0.2F;
constexpr float kLoadWait = 0.5F;
}  // namespace

ROOST_COMPONENT(PopupBullSeye);

void PopupBullSeye::Bind(Binder& bind) {
  bind.Field("rattingPrefab", _rattingPrefab);
  bind.Field("myRating", _myRating);
  bind.Field("transPrefab", _transPrefab);
  bind.Field("profile", _profile);
  bind.Field("loading", _loading);
  bind.Field("popupTut", _popupTut);
  bind.Field("lostWinStreak", _lostWinStreak);
  bind.Field("collectButton", _collectButton);
  bind.Field("emptyList", _emptyList);
  bind.Field("time", _time);
  bind.Handler("Close", &PopupBullSeye::Close);
  bind.Handler("OnClickTut", &PopupBullSeye::OnClickTut);
  bind.Handler("OnClickCollect", &PopupBullSeye::OnClickCollect);
  // The scroll handler comes from RatingBullSeye itself and is not tied to this popup.
  bind.Handler("OnScroll", RatingBullSeye::OnScroll);
}

void PopupBullSeye::Show() {
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  _time->DisplayTime(race._endTime);
  // From step 2 on the node is left as it was. At step 0 or 1 it is shown only if FirstTry is
  // above 0, so step 1 with FirstTry 3 shows it and step 1 with FirstTry 0 hides it.
  if (race.ProcessSeyes <= 1) _lostWinStreak->SetActive(race.FirstTry > 0);
  BasePopup::Show([this] { Run(Load()); });
}

void PopupBullSeye::ShowSample() {
  _time->DisplayTime(DataBirdRaceManager::UserDataBirdRace._endTime);
  BasePopup::Show([this] {
    _canShowRanking = BullSeyesControlerDataSever::Instance().isDataComplete();
    Build();
  });
}

void PopupBullSeye::OnClickTut(bool value) { _popupTut->SetActive(value); }

// Only a board that has loaded knows the place whose chest is owed.
void PopupBullSeye::OnClickCollect() {
  if (!_canShowRanking || !DataBirdRaceManager::UserDataBirdRace.GetCheckEnd()) return;
  Hide([] { PopupBullEnd::Instance().Show(); });
}

Steps PopupBullSeye::Load() {
  BullSeyesControlerDataSever& board = BullSeyesControlerDataSever::Instance();
  // The flag decides whether a new request goes out. With it off, the list already held is used
  // after a wait of 0.2 s.
  if (BullSeyesControlerDataSever::isLoadDataLeaderBoard) {
    board.LoadDataBullSeyes();
  } else {
    co_await Seconds(kHeldListWait);
  }
  // Looks again up to three times, 0.5 s apart, so a board that never arrives holds the player for
  // about 1.5 s. A board that is already complete skips the loop and its wait.
  for (int tries = kLoadTries; !board.isDataComplete() && tries > 0; --tries) {
    co_await Seconds(kLoadWait);
  }
  // The backend starts a new board on Monday, so an ended race may find its board empty; its
  // chest is owed all the same, at the place that was last seen.
  const bool ended = DataBirdRaceManager::UserDataBirdRace.GetCheckEnd();
  // An empty board is refused only for an ended race. While the race runs, a complete board with
  // no entries still goes to Build, which then shows the own row alone.
  if (board.isDataComplete() && !(ended && board.customDataPlayFab.empty())) {
    _canShowRanking = true;
    Build();
    co_return;
  }
  // Also reached when the board never completed: an ended race goes on to its chest without a
  // connection, and only a running one gets the notice below.
  if (ended) {
    Hide([] { PopupBullEnd::Instance().Show(); });
    co_return;
  }
  Hide([] {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_not_connect_ranking"));
    ActionEvent::OnExitAllPopup(ButtonType::Play);
    ActionEvent::OnChangePopup(ButtonType::Play);
  });
}

// Load and ShowSample both end here. The collect button shows only for a race that GetCheckEnd
// reports as ended, the same test that OnClickCollect repeats on the tap.
void PopupBullSeye::Build() {
  SpawnRows();
  ShowOwnRow();
  _loading->SetActive(false);
  _profile->SetActive(true);
  _collectButton->SetActive(DataBirdRaceManager::UserDataBirdRace.GetCheckEnd());
}

void PopupBullSeye::SpawnRows() {
  const BullSeyesControlerDataSever& board = BullSeyesControlerDataSever::Instance();
  const BullSeyeDataSO& bands = BullSeyeDataSO::Instance();
  _emptyList->SetActive(board.customDataPlayFab.size() <= 1);
  for (const CustomDataPlayerPlayFab& entry : board.customDataPlayFab) {
    auto& row = _rattingPrefab.Instantiate<RatingBullSeye>(*_transPrefab);
    row.InitBullSeyes(RankBullSeye::Of(entry));
    // A place that no band covers gives null, and the row then gets an empty reward list.
    const BullSeyeData* band = bands.BandOf(entry.Place);
    row.InitDataChest(band ? band->RewardBullSeye : RewardVipPassList{});
    row.SetIconBag(BullSeyeDataSO::BagOf(entry.Place));
    ratings.emplace_back(row);
  }
  // The place is kept only once the own row has arrived: before that the client holds none. Once
  // the race is over the backend's board is the next race's, and the place is the one last kept.
  if (!board.myID.empty() && !DataBirdRaceManager::UserDataBirdRace.IsOverTime()) {
    ActionEvent::OnGetMyPlace(board.myPlace);
  }
}

void PopupBullSeye::ShowOwnRow() {
  const BullSeyesControlerDataSever& board = BullSeyesControlerDataSever::Instance();
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  // Place and score switch source together. If the race is over with MyPlace saved as 11, the row
  // shows rating 12 and the chest of place 11, whatever place the board now gives.
  const bool fromBoard = !board.myID.empty() && !race.IsOverTime();
  const int place = fromBoard ? board.myPlace : race.MyPlace;
  int score = race.DartsLevels;
  // The local total is the starting value, so an empty myScore leaves it on show.
  if (fromBoard && !board.myScore.empty()) ParseValue(board.myScore, score);
  _myRating->SetActive(true);
  _myRating->InitBullSeyes(RankBullSeye::Own(place, score));
  _myRating->SlideUp();
  const BullSeyeData* band = BullSeyeDataSO::Instance().BandOf(place);
  _rewardVipPassList = band ? band->RewardBullSeye : RewardVipPassList{};
  _myRating->InitDataChest(_rewardVipPassList);
  _myRating->SetIconBag(BullSeyeDataSO::BagOf(place));
}

}  // namespace roost
