/*
 * Shows a grant by spawning the amount as a toast, lighting the glow and launching coins at short
 * intervals. Each coin runs its own flight and returns to rest by itself, and the pool here finds
 * resting ones by their inactive state. ResetCoin cuts the show short.
 */
#include "economy/balances/coin_fan.h"

#include <array>
#include <cmath>

#include "economy/balances/currency_controller.h"
#include "framework/toasts/my_toast.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr float kStartDelay = 0.25;
constexpr float kCoinInterval = 0.1;
constexpr float kMinSpread = 75;
constexpr float kMaxSpread = 100;
constexpr std::array<Vec2, 8> kDirections{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

/// Where the coin with that index hops to.
Vec2 Getneirbought(int index) {
  // The index wraps around, so a ninth coin goes straight up like the first.
  const Vec2 direction = kDirections[index % kDirections.size()];
  // Dividing by the length makes diagonals reach no farther than the others: a draw of 80 along
  // {1, 1} gives about {56.6, 56.6}, which is 80 long.
  return direction * (Random::Range(kMinSpread, kMaxSpread) / std::hypot(direction.x, direction.y));
}

}  // namespace

ROOST_COMPONENT(CoinFan);

void CoinFan::Bind(Binder& bind) {
  bind.Field("coinTemplate", _coinTemplate);
  bind.Field("valueCoinTemplate", _valueCoinTemplate);
  bind.Field("coinEffect", _coinEffect);
  bind.Field("coinTrans", _coinTrans);
  bind.Field("amount", _amount);
}

void CoinFan::Play(int coins) {
  Run(SpawmCoin(coins));
  // Counted from the call to Play, not from the moment the glow appears after the start delay.
  After(CurrencyController::kCreditDelay, [this] { _coinEffect->SetActive(false); });
}

void CoinFan::ResetCoin() {
  // Stopped first, or the launch loop could send out more coins after the reset.
  StopAllSteps();
  _coinEffect->SetActive(false);
  for (const auto& coin : _poolCoins) coin->SetUpPositionOriginal();
}

Steps CoinFan::SpawmCoin(int coins) {
  co_await Seconds(kStartDelay);
  auto& toast = Pool::Spawn<MyToast>(_valueCoinTemplate, GetNode());
  toast.SetPosition();
  toast.ShowMess(Format("+{0}", coins));
  CurrencyController::PlayAudioCollectCoin();
  _coinEffect->SetActive(true);
  for (int i = 0; i < _amount; ++i) {
    GetCoinObj().Movement(Getneirbought(i), *_coinTrans);
    // With the defaults the eighth coin leaves 0.25 + 7 * 0.1 = 0.95 seconds after Play.
    co_await Seconds(kCoinInterval);
  }
}

CoinController& CoinFan::GetCoinObj() {
  for (const auto& coin : _poolCoins) {
    if (coin->GetNode().IsActiveSelf()) continue;
    coin->SetActive(true);
    return *coin;
  }
  // The pool grows when no coin is at rest and never shrinks. A default flight lasts 0.3 + 0.25 +
  // 0.7 + 0.1 = 1.35 seconds, longer than eight launches take, so a first grant creates all eight.
  return *_poolCoins.emplace_back(_coinTemplate.Instantiate<CoinController>(GetNode()));
}

}  // namespace roost
