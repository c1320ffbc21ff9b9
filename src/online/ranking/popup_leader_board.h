#pragma once

#include <array>
#include <vector>

#include "framework/singleton.h"
#include "online/boards/leaderboards.h"
#include "online/ranking/rating.h"
#include "online/ranking/top_rating.h"
#include "platform/animation/tween.h"
#include "platform/ui/loop_list_view.h"

namespace roost {

/// The home screen's rank panel. At every showing it logs in if need be, submits the player's
/// levels, waits a few seconds for the total and the weekly board, and then shows the first three
/// on a podium, the others in a list and the player's own row pinned below; or, when the boards do
/// not come, it says so and goes back to the Play tab.
class PopupLeaderBoard : public SingletonComponent<PopupLeaderBoard> {
 public:
  static constexpr int kPodium = 3;

  /// The tab shown, one of `Leaderboards::kTotal` and so on.
  int ShownTab() const { return _shownTab; }
  /// Whether the boards have come in this showing.
  bool IsShowingBoards() const { return _canShowRanking; }
  /// Every row of the tab shown, podium included, best first.
  std::vector<Rank> RowsOfShownTab() const;

  void UpdateCurrentRanking();

  void OnClickTotal(int number);
  void OnClickWeekly(int number) { OnClickTotal(number); }
  void OnClickFriends(int number) { OnClickTotal(number); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  static Leaderboards& customData();

  Steps CheckDataLeaderBoard();
  void ClearBeforeLoad();
  void HideLoading();
  void SpawnInLoopListView(int index);
  void GetTopRating(int index);
  void OnClickChangeTab(int id);
  void IsShowMyPlace(int value);
  /// The item of row `index + 3` of `board`, or null.
  static Node* RatingItem(LoopListView& view, int index, int board);

  std::vector<Ref<Node>> _tabObj;
  Ref<Rating> _myRating;
  Ref<TopRating> _topRating;
  std::vector<Ref<LoopListView>> _loopListView;
  /// A board's word that more players will come, shown while it has no rows below the podium.
  std::vector<Ref<Node>> _emptyList;
  /// The face of each tab button that shows it chosen.
  std::vector<Ref<Node>> _tabButtonObj;
  Ref<Node> _loading;
  Ref<Node> _profile;

  bool isLoading = false;
  bool _canShowRanking = false;
  int _shownTab = Leaderboards::kTotal;
  std::array<std::vector<Rank>, 3> _topRatings;
  float _myRatingY = 0;
  Tween _slide;
};

}  // namespace roost
