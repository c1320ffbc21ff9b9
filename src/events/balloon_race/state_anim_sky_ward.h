#pragma once

namespace roost {

/// What the balloon bird is doing, as the race screen asks for it.
enum class StateAnimSkyWard { IDLE = 1, FLY = 2, FALLING = 3, BREAKEBALOON = 4, HA_CANH = 5 };

}  // namespace roost
