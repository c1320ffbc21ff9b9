#pragma once

#include "data/player/player_data.h"
#include "economy/balances/small_balance.h"
#include "framework/game_types.h"

namespace roost {

/// The counter of Christmas candy, which buys the Christmas skins. It shows with the candy packs.
/// Earned candy counts only at Christmas; spending works in every season.
class CandyChristmas : public SmallBalance<CandyChristmas> {
 public:
  static constexpr auto& OnDisplay = ActionEvent::OnDisplayBalanceCandy;
  static int Stored() { return PlayerData::CandyChristMas.Get(); }
  static void Store(int balance) { PlayerData::CandyChristMas.Set(balance); }

  /// The candy that a won level of `tag` brings at Christmas.
  static int ForWin(TAGLEVEL tag) {
    return tag == TAGLEVEL::SUPERHARD || tag == TAGLEVEL::INSANCE ? 2 : 1;
  }

  /// Does nothing out of season.
  static void EarnCandy(int amount);
  /// For candy that was paid for, which arrives in any season.
  static void AddCandy(int amount) { Change(amount); }
  /// The caller has compared the balance with the price.
  static void SpendCandy(int amount) { Change(-amount); }

 private:
  void Bind(Binder& bind) override;
  void ShowTut();

  /// Whether the counter sits over a pack, which then stays open while the player earns candy.
  bool _isPack = false;
};

}  // namespace roost
