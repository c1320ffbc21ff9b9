#pragma once

#include <array>

#include "platform/scene/node.h"

namespace roost {

class Binder;

enum class HomeTarget { Play, MyBird, Building, SaveBird, Lives };

/// The places on the home screen that rewards fly to, found by their ids in its layout.
class HomeTargets {
 public:
  void Bind(Binder& bind);
  /// `otherwise` stands in for a place that the screen lacks.
  Node& Find(HomeTarget target, Node& otherwise) const;

 private:
  std::array<Ref<Node>, 5> _nodes;
};

}  // namespace roost
