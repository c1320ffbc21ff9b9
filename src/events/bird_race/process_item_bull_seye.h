#pragma once

#include "platform/scene/component.h"

namespace roost {

/// One step of the race's ladder: the step it stands for and what a win scores there.
class ProcessItemBullSeye : public Component {
 public:
  int Index = 1;
  int ValueTarget = 1;

  void OnActive(bool value) { SetActive(value); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
