#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "framework/popups/singleton_popup.h"
#include "platform/layout/template.h"

namespace roost {

class EventTime;
class RatingBullSeye;

/// The bird race's board: the top fifty and the player's own row, each with the chest of its
/// place. Once the race is over it leads to the player's chest.
class PopupBullSeye : public SingletonPopup<PopupBullSeye> {
 public:
  void Show();
  /// The board as the client holds it, without asking the backend.
  void ShowSample() override;
  void Close() { Hide(); }
  void OnClickTut(bool value);
  void OnClickCollect();
  /// The rows shown, from the top.
  const std::vector<Ref<RatingBullSeye>>& Ratings() const { return ratings; }

 private:
  void Bind(Binder& bind) override;
  Steps Load();
  void Build();
  void SpawnRows();
  void ShowOwnRow();

  Template _rattingPrefab;
  Ref<RatingBullSeye> _myRating;
  Ref<Node> _transPrefab;
  Ref<Node> _profile;
  Ref<Node> _loading;
  Ref<Node> _popupTut;
  Ref<Node> _lostWinStreak;
  Ref<Node> _collectButton;
  /// Says that more racers will come, while the board holds no one but the player.
  Ref<Node> _emptyList;
  Ref<EventTime> _time;

  bool _canShowRanking = false;
  RewardVipPassList _rewardVipPassList;
  std::vector<Ref<RatingBullSeye>> ratings;
};

}  // namespace roost
