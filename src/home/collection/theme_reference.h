#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Image;

/// Puts the theme in use behind the level, and sets its sky moving.
class themeReference : public Component {
 public:
  void setUpBG();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { setUpBG(); }

  Ref<Image> _background;
  Ref<Node> _moon;
  std::vector<Ref<Node>> _sky;
  Ref<Node> _birdFly;
};

}  // namespace roost
