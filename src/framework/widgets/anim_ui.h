#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/component.h"

namespace roost {

/// Only `ToBotFormTop` moves anything.
enum class TypeAnim { Sale, ToTopFromBot, ToBotFormTop, ToLeftFormRight, ToRightFormLeft };

/// Slides a panel in from below the screen when it is first active.
class AnimUI : public Component {
 public:
  void HideAnim(TypeAnim type);
  void ShowAnim(TypeAnim type);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { _originalPos = GetNode().anchoredPosition; }
  void OnFirstActive() override;

  Ease _ease = Ease::OutBack;
  TypeAnim _animType = TypeAnim::ToBotFormTop;
  float _duration = 0.5;
  float _delay = 0;
  Vec2 _originalPos;
};

}  // namespace roost
