#pragma once

#include "platform/animation/tween.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

/// An icon that flies from where a reward was won to whatever receives it, and flashes there. Its
/// layout has the nodes `iconObj` and `effectObj`.
class ItemRewardBase : public Component {
 public:
  Ease EaseCurrent = Ease::InBack;
  /// Seconds of the flight, and before it.
  float Duration = 0.5;
  float DelayTime = 0;

  /// Puts the icon at an anchored position, which becomes its place of rest.
  virtual void Init(Vec2 target);
  /// Flies to a point on the canvas. `callBack` may be empty.
  virtual void Movement(Vec2 /*target*/, Action /*callBack*/) {}
  virtual void Scale(float /*target*/) {}
  virtual void Hide() { SetActive(false); }

  Vec2 OriginalPos() const { return _originalPos; }
  void Reset() { GetNode().anchoredPosition = _originalPos; }
  /// Shows either the icon or its arrival effect.
  void DisplayIcon(bool value);
  /// For a layout that serves several kinds of reward.
  void SetPicture(Picture picture);

 protected:
  void BindBase(Binder& bind) override;

  /// A straight flight after `DelayTime`.
  Tween MoveTo(Vec2 target, float seconds);
  /// The flash and the sound of an arrival.
  void Arrive();
  void HideAfter(float seconds = 1);
  static void PlayBling();

  Ref<Node> _iconObj;
  Ref<Node> _effectObj;

 private:
  Vec2 _originalPos;
};

}  // namespace roost
