/*
 * Runs one showing of the rank panel as a timed sequence: log in, submit, load, then show the
 * boards or give up. `_canShowRanking` is the gate: it drops at each activation, rises once the
 * data is complete, and until then tab clicks do nothing. After that the lists read their rows
 * straight from the backend manager by board index, while the podium uses copies kept in
 * `_topRatings`. Each tab change passes through `OnClickTotal`, which also refills the podium and
 * the player's own row.
 */
#include "online/ranking/popup_leader_board.h"

#include <charconv>

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/profile_player_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// How long a showing waits for the login that it asked for, and then for the boards, tested once
/// a second.
constexpr int kWaitSeconds = 3;
constexpr float kLoginPoll = 0.1F;
// Indexed by board, so the order must be that of the board numbers. The longest name takes 13
// characters and its end mark; a longer one needs a wider array.
constexpr char kRowTemplates[3][14] = {"PrefabTotal", "PrefabWeekly", "PrefabFriends"};
/// The own row rises into place from this far below.
constexpr float kMyRatingRise = 500;
constexpr float kMyRatingDelay = 0.1F;
constexpr float kMyRatingSlide = 0.5F;

/// 0 for what is not a number, such as a score that has not come.
int NumberIn(const std::string& text) {
  // `from_chars` leaves the 0 in place when there is no number or it overflows an int. Text after
  // the digits is ignored, so "12a" gives 12.
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

int CountOf(int board) {
  const PlayFabManager* client = PlayFabManager::Find();
  return client ? static_cast<int>(client->customData.at(board).size()) : 0;
}

}  // namespace

ROOST_COMPONENT(PopupLeaderBoard);

void PopupLeaderBoard::Bind(Binder& bind) {
  bind.Field("tabObj", _tabObj);
  bind.Field("myRating", _myRating);
  bind.Field("topRating", _topRating);
  bind.Field("loopListView", _loopListView);
  bind.Field("emptyList", _emptyList);
  bind.Field("tabButtonObj", _tabButtonObj);
  bind.Field("loading", _loading);
  bind.Field("profile", _profile);
  bind.Handler("OnClickTotal", &PopupLeaderBoard::OnClickTotal);
  bind.Handler("OnClickWeekly", &PopupLeaderBoard::OnClickWeekly);
  bind.Handler("OnClickFriends", &PopupLeaderBoard::OnClickFriends);
}

Leaderboards& PopupLeaderBoard::customData() { return PlayFabManager::Instance(); }

// The resting height is read once, before any slide. Read later, it could be a height in
// mid-slide, and the row would settle too low.
void PopupLeaderBoard::OnCreate() { _myRatingY = _myRating->GetNode().anchoredPosition.y; }

void PopupLeaderBoard::OnActivate() {
  _canShowRanking = false;
  // The tab opens before the level from which the game logs in by itself.
  PlayFabManager::Instance().Login(Const::LEVEL_UNLOCK_RANK);
  Run(CheckDataLeaderBoard());
}

void PopupLeaderBoard::OnDeactivate() {
  // The wait ends with the panel, and must not hold back the next showing.
  isLoading = false;
}

void PopupLeaderBoard::UpdateCurrentRanking() {
  Leaderboards::SenDataLeadBoard(Const::KEY_LEADER_BOARD_HIGH_LEVEL,
                                 PlayerData::HighestLevel.Get());
  Leaderboards::SenDataLeadBoard(Const::KEY_LEADER_BOARD_HIGH_LEVEL_WEEKLY,
                                 PlayerData::HighlesLevelWeekly.Get());
  PlayFabManager::Instance().SaveAppearance();
}

Steps PopupLeaderBoard::CheckDataLeaderBoard() {
  // Complete boards clear the flag, so a leftover wait cannot block this showing. Otherwise a
  // second run leaves the work to the one already waiting.
  if (customData().isDataComplete()) isLoading = false;
  if (isLoading) co_return;
  ClearBeforeLoad();
  isLoading = true;
  // Polls about thirty times at most, and stops early once offline. The steps below run even if
  // the login has not come by then.
  for (float waited = 0;
       !PlayFabManager::CanSend() && PlayFabManager::isConnectInternet() && waited < kWaitSeconds;
       waited += kLoginPoll) {
    co_await Seconds(kLoginPoll);
  }
  UpdateCurrentRanking();
  if (Leaderboards::isLoadDataLeaderBoard) customData().LoadDataLeaderboard();
  // Tested before each second, so complete boards are shown at once and missing ones cost three
  // seconds at most.
  for (int countdown = kWaitSeconds; !customData().isDataComplete() && countdown > 0; --countdown) {
    isLoading = true;
    co_await Seconds(1);
  }
  isLoading = false;
  if (customData().isDataComplete()) {
    // Must come before `HideLoading`, whose closing `OnClickTotal` would otherwise return at once
    // and leave the tab unfilled.
    _canShowRanking = true;
    HideLoading();
    co_return;
  }
  Noti::Instance().ShowNoti(GameLanguage::Get(Const::KEY_SOMETHING_WRONG));
  ActionEvent::OnExitAllPopup(ButtonType::Play);
  ActionEvent::OnChangePopup(ButtonType::Play);
}

void PopupLeaderBoard::ClearBeforeLoad() {
  OnClickTotal(Leaderboards::kTotal);
  _loading->SetActive(true);
  _topRating->ClearData();
  _profile->SetActive(false);
  // `GetTopRating` appends, so without this a second showing would keep the old first three at the
  // front of the podium.
  for (auto& podium : _topRatings) podium.clear();
}

void PopupLeaderBoard::HideLoading() {
  _loading->SetActive(false);
  _profile->SetActive(true);
  // Both calls fill a board before `OnClickTotal` below shows one, since that call reads the
  // podium from `_topRatings`.
  for (int board = 0; board < std::ssize(_topRatings); ++board) {
    SpawnInLoopListView(board);
    GetTopRating(board);
  }
  OnClickTotal(Leaderboards::kTotal);
}

void PopupLeaderBoard::SpawnInLoopListView(int index) {
  LoopListView& view = *_loopListView.at(index);
  // Ten rows leave seven for the list; two rows would give -1, which becomes 0.
  const int count = std::max(CountOf(index) - kPodium, 0);
  if (index < std::ssize(_emptyList)) _emptyList[index]->SetActive(count == 0);
  // A later showing finds the list made, and has it read the new rows.
  if (view.IsInited()) return view.SetListItemCount(count);
  view.InitListView(
      count, [index](LoopListView& list, int item) { return RatingItem(list, item, index); });
}

Node* PopupLeaderBoard::RatingItem(LoopListView& view, int index, int board) {
  // List items start below the podium: with ten rows, items 0 to 6 show rows 3 to 9. The count is
  // read afresh here, so an item past the end of a board that has shrunk gives null.
  if (index < 0 || index > CountOf(board) - kPodium - 1) return nullptr;
  const Rank* row = PlayFabManager::Instance().GetDataByIndex(index + kPodium, board);
  if (!row) return nullptr;
  Node& item = view.NewListViewItem(kRowTemplates[board]);
  item.FindInChildren<Rating>()->Init(*row);
  return &item;
}

void PopupLeaderBoard::GetTopRating(int index) {
  // A board of two rows adds two, and `TopRating::Init` then empties the third place.
  for (int place = 0; place < std::min(kPodium, CountOf(index)); ++place) {
    _topRatings.at(index).push_back(*customData().GetDataByIndex(place, index));
  }
}

void PopupLeaderBoard::OnClickTotal(int number) {
  if (!_canShowRanking) return;
  // Returns before anything changes, so the tab shown so far stays, with its button and podium.
  if (number == Leaderboards::kFriends) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_coming_soon"));
    return;
  }
  for (int tab = 0; tab < std::ssize(_tabButtonObj); ++tab) {
    _tabButtonObj[tab]->SetActive(tab == number);
  }
  OnClickChangeTab(number);
  _topRating->Init(_topRatings.at(number));
}

void PopupLeaderBoard::OnClickChangeTab(int id) {
  _shownTab = id;
  for (int tab = 0; tab < std::ssize(_tabObj); ++tab) _tabObj[tab]->SetActive(tab == id);
  _loopListView.at(id)->MovePanelToTop();
  IsShowMyPlace(id);
}

void PopupLeaderBoard::IsShowMyPlace(int value) {
  if (!_canShowRanking) return;
  const Leaderboards& boards = customData();
  const UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  const bool weekly = value == Leaderboards::kWeekly;
  // The stored place counts from 0, so 0 is shown as 1.
  const int place = value == Leaderboards::kTotal    ? boards.myPlace
                    : value == Leaderboards::kWeekly ? boards.myPlaceWeeky
                                                     : boards.myPlaceFriends;
  _myRating->Init({.CustomDataIndex = value,
                   .Rating = SaturatingAdd(place, 1),
                   .id = PlayFabManager::Instance().myID,
                   .Name = profile.VisibleName(),
                   .Score = NumberIn(weekly ? boards.myScoreWeekly : boards.myScore),
                   .AvatarName = profile.avatar,
                   .FrameName = profile.frame,
                   .ThemeName = profile.theme,
                   .FirstTryWin = profile.firstTryWinCount,
                   .AreaComplete = profile.areaCompleteCount,
                   .SkinOwner = profile.costumeOwnerCount,
                   .DateCreate = profile.firstCreate,
                   .HighestLevel = profile.level});
  Node& row = _myRating->GetNode();
  // A resting height of -200 starts the row at -700. Each tab change starts the slide again from
  // there.
  row.anchoredPosition.y = _myRatingY - kMyRatingRise;
  _slide = Tweens::AnchorPosY(row, _myRatingY, kMyRatingSlide)
               .SetDelay(kMyRatingDelay)
               .SetEase(Ease::OutBack);
}

std::vector<Rank> PopupLeaderBoard::RowsOfShownTab() const {
  const PlayFabManager* client = PlayFabManager::Find();
  if (!_canShowRanking || !client) return {};
  // Returns a copy, which a later load of the boards does not alter.
  return client->customData.at(_shownTab);
}

}  // namespace roost
