#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// Pops the steps of an explanation in, one after another, at each activation.
class HandleTut : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnActivate() override { Run(PopIn()); }
  Steps PopIn();

  std::vector<Ref<Node>> _iList;
  float _delayTime = 0.3;
};

}  // namespace roost
