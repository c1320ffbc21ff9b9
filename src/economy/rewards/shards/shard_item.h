#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

/// The card of one shard reward.
class ShardItem : public Component {
 public:
  void Inittialize(Picture icon, int value);
  /// Springs to an anchored position, growing to full size.
  void Movement(Vec2 target);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _icon;
  Ref<Label> _value;
};

}  // namespace roost
