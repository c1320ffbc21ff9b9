#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The pointer beside the balloon race's track that shows the streak value where the bird is.
class TriangleDisplay : public Component {
 public:
  /// Moves it to `height` on the stretch it sits on, showing `value`.
  void SetPos(float height, int value);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textTriangle;
  Ref<Node> _triangleLv;
};

}  // namespace roost
