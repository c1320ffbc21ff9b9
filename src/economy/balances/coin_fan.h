#pragma once

#include <vector>

#include "economy/balances/coin_controller.h"
#include "platform/layout/template.h"

namespace roost {

/// The show of a coin grant: the amount, a glow, and coins that fan out and fly to the coin icon.
/// It credits nothing.
class CoinFan : public Component {
 public:
  void Play(int coins);
  /// Puts every flying coin back to rest.
  void ResetCoin();

 private:
  void Bind(Binder& bind) override;
  Steps SpawmCoin(int coins);
  /// A coin at rest, or else a new one.
  CoinController& GetCoinObj();

  Template _coinTemplate;
  Template _valueCoinTemplate;
  Ref<Node> _coinEffect;
  Ref<Node> _coinTrans;
  /// How many coins fly.
  int _amount = 8;
  std::vector<Ref<CoinController>> _poolCoins;
};

}  // namespace roost
