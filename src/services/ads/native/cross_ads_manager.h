#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Holds the place of the game's own ads for its other games, of which there are none yet.
class CrossAdsManager : public Component {};

}  // namespace roost
