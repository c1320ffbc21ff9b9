#pragma once

#include "platform/core/json.h"

namespace roost {

/// What `state` answers under "collection": the bird whose page is open and its shelf, each skin
/// with whether it is owned and worn and what it costs. Null while no bird's page is open.
Json DescribeCollection();

}  // namespace roost
