#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Leaves the "Story" screen without a fade: a beginner goes to the level, anyone else home.
class SkipStory : public Component {
 public:
  void Skip();

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
