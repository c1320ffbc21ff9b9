#pragma once

#include "platform/ui/arrangement.h"

namespace roost {

/// Stacks its children, from the top. With `fit` it becomes as tall as they are.
class Column : public Arrangement {
 public:
  void Arrange() override;
};

}  // namespace roost
