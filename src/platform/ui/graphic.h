#pragma once

#include "platform/core/color.h"
#include "platform/scene/surface.h"

namespace roost {

/// Something drawn in a colour: an image, a label, a rig. An image stops taps, even when it is
/// transparent; the others let them through.
class Graphic : public Surface {
 public:
  Color color;
  bool blocksTaps;

  bool IsHit(Vec2 point, Rect rect) const override { return blocksTaps && rect.Contains(point); }

 protected:
  explicit Graphic(bool blocksTapsByDefault = false) : blocksTaps(blocksTapsByDefault) {}

  void BindBase(Binder& bind) override;
};

}  // namespace roost
