#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace roost {

/// One coin of an animated grant: it hops out of the pile, then flies into the coin icon.
class CoinController : public Component {
 public:
  void Movement(Vec2 offset, Node& icon);
  /// Ends the flight and hides the coin, ready for the next grant.
  void SetUpPositionOriginal();

 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;
  Steps Fly(Vec2 offset, Ref<Node> icon);

  Ref<Node> _avarCoin;
  Ref<Node> _starEffect;
  float _delayTime = 0.25;
  float _duration = 0.7;
  Tween _tween;
};

}  // namespace roost
