#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Marks a screen on which an app-open ad may greet a returning player. The ad itself follows the
/// direct network's notice that the game came back to the foreground, so this holds no behaviour.
class ShowAppOpenAdd : public Component {};

}  // namespace roost
