#pragma once

#include <string>
#include <vector>

#include "platform/animation/rig.h"

namespace roost {

/// Loops one clip of a figure that is chosen at run time, on the `Rig` of its own node.
class AnimController : public Component {
 public:
  void Init(int valueAnim, std::string_view rig);

 private:
  void Bind(Binder& bind) override;

  std::vector<std::string> _anims;
  Ref<Rig> _bird;
};

}  // namespace roost
