#pragma once

#include <string>

#include "platform/render/picture.h"

namespace roost {

/// What `<sprite=index>` shows, from content/art/sprites/<set>.xml. Empty for a blank, and, with a
/// fault, for a set or an index that is not there.
Picture InlineSprite(const std::string& set, int index);

}  // namespace roost
