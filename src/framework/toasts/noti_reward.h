#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// A bubble that shows rewards above its anchor or, flipped, beneath it. The nodes `childTrans`
/// lie inside the background `bgTrans`, and are turned over with it so that they stay upright.
class NotiReward : public Component {
 public:
  /// (1, 0) is upright and (-1, 180) flipped. The rotation is about the horizontal axis.
  void SetDir(int valueScale, int valueRotation);
  void SetPosY(float value) { GetNode().anchoredPosition.y = value; }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _bgTrans;
  std::vector<Ref<Node>> _childTrans;
};

}  // namespace roost
