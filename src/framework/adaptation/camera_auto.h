#pragma once

#include "platform/scene/component.h"

namespace roost {

/// On a screen narrower than 1:2, confines a node that fills the screen to a centred band of the
/// reference shape.
class CameraAuto : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> _cameraGameplay;
  float _referWidth = 512;
  float _referHeight = 1024;
};

}  // namespace roost
