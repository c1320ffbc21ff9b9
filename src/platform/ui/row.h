#pragma once

#include "platform/ui/arrangement.h"

namespace roost {

/// Sets its children side by side, from the left. With `fit` it becomes as wide as they are.
class Row : public Arrangement {
 public:
  void Arrange() override;
};

}  // namespace roost
