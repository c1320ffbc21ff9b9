#pragma once

#include "data/player/player_data.h"
#include "economy/balances/small_balance.h"

namespace roost {

/// The counter of stars, which pay for decoration tasks.
class StarController : public SmallBalance<StarController> {
 public:
  static constexpr auto& OnDisplay = ActionEvent::OnDisPlayBalanceStar;
  static int Stored() { return PlayerData::Stars.Get(); }
  static void Store(int balance) { PlayerData::Stars.Set(balance); }

  static void EarnStar(int amount);
  static void SpendStar(int amount);

  /// The icon that flying stars aim at.
  Node& StarPos() const { return *_iconStarTrans; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdateStar() { _amount.Refresh(); }
  void OnClickStar();

  Ref<Node> _iconStarTrans;
};

}  // namespace roost
