#pragma once

#include <optional>
#include <vector>

#include "framework/game_types.h"
#include "platform/core/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;

/// The icon and the amount of one reward. Set the type first.
class DisplayIcon : public Component {
 public:
  REWARDGAINTYPE Type() const { return _type; }
  void SetType(REWARDGAINTYPE type);

  /// For endless lives, in minutes.
  int Value() const { return _value; }
  void SetValue(int value);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _valueText;
  Ref<Image> _iconImg;
  Ref<Node> _iconTimer;
  std::vector<Picture> _iconList;
  Color _greenColor;
  std::optional<Color> _plainColor;
  REWARDGAINTYPE _type = REWARDGAINTYPE::Coins;
  int _value = 0;
};

}  // namespace roost
