/*
 * Plays one coin's flight as timed steps: hop, pause, flight to the icon, burst, reset. The coin
 * ends inactive, which is how CoinFan recognizes one it can reuse.
 */
#include "economy/balances/coin_controller.h"

#include "platform/animation/tweens.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kMinTilt = 20;
constexpr int kMaxTilt = 45;
constexpr float kHopHeight = 5;
constexpr float kHopTime = 0.3;
constexpr float kPulseScale = 1.2;
constexpr float kPulseTime = 0.1;

}  // namespace

ROOST_COMPONENT(CoinController);

void CoinController::Bind(Binder& bind) {
  bind.Field("avarCoin", _avarCoin);
  bind.Field("starEffect", _starEffect);
  bind.Field("delayTime", _delayTime);
  bind.Field("duration", _duration);
}

void CoinController::OnActivate() {
  _avarCoin->SetActive(true);
  // The draw is negated, so coins tilt the same way by differing amounts.
  _avarCoin->rotation = static_cast<float>(-Random::Range(kMinTilt, kMaxTilt));
}

void CoinController::Movement(Vec2 offset, Node& icon) { Run(Fly(offset, icon)); }

Steps CoinController::Fly(Vec2 offset, Ref<Node> icon) {
  _tween = Tweens::JumpAnchorPos(GetNode(), offset, kHopHeight, 1, kHopTime);
  // The wait covers the hop and a pause: 0.3 + 0.25 = 0.55 seconds by default.
  co_await Seconds(kHopTime + _delayTime);
  // The icon's position is read once, so a later move of the icon is not followed.
  _tween = Tweens::Move(GetNode(), icon->WorldPosition(), _duration).SetEase(Ease::InBack);
  co_await Finished(_tween);

  _avarCoin->SetActive(false);
  _starEffect->SetActive(true);
  Tweens::Scale(icon, kPulseScale, kPulseTime).SetEase(Ease::OutBounce).OnComplete([icon] {
    Tweens::Scale(icon, 1, kPulseTime).SetEase(Ease::InBounce);
  });
  // Leaves the burst visible while the icon swells, since the reset hides it.
  co_await Seconds(kPulseTime);
  SetUpPositionOriginal();
}

void CoinController::SetUpPositionOriginal() {
  // Killed before the position is cleared, or the tween could move the coin away again.
  _tween.Kill();
  GetNode().anchoredPosition = {};
  _starEffect->SetActive(false);
  SetActive(false);
}

}  // namespace roost
