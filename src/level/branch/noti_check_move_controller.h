#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;

/// The tutorial's marker over a branch: whether the lifted run may land there, and if not, why.
class NotiCheckMoveController : public Component {
 public:
  void SetPos(Vec2 target, bool isFlip);
  void DisplayIconCheck(bool value, bool isFull);
  /// Returns the marker to the pool.
  void Hide();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _iconImg;
  Picture _iconCheck;
  Picture _iconCross;
  Picture _iconFull;
};

}  // namespace roost
