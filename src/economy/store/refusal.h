#pragma once

#include <string_view>

namespace roost {

/// Tells the player, in a toast with the text of `key`, why a tap came to nothing.
void Refuse(std::string_view key);

}  // namespace roost
