#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;

/// An icon with an amount that rises once spawned and then returns to the pool. Its layout is
/// "framework/booster_number".
class BoosterNumber : public Component {
 public:
  void SetValue(int value, Picture picture);

 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  Ref<Label> _valueText;
  Ref<Image> _iconImg;
  float _duration = 0.5;
  Vec2 _originalPos;
};

}  // namespace roost
