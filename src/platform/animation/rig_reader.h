#pragma once

#include <string_view>

#include "platform/animation/rig_definition.h"

namespace roost {

/// Reads `content/rigs/<name>.xml` and the rigs that it extends. Throws `ContentError`.
RigDefinition ReadRig(std::string_view name);

}  // namespace roost
