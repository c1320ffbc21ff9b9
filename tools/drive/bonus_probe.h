#pragma once

#include "platform/core/json.h"

// The bonus game on screen.

namespace roost {

/// What `state` answers under "bonus"; null outside the bonus screen.
Json DescribeBonus();

}  // namespace roost
