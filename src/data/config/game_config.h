#pragma once

#include "platform/storage/stored_value.h"

/// What the home screen remembers in deciding where to draw the player's eye.
namespace roost::GameConfig {

/// Whether the free coin chest and the lucky wheel show their red dots. Not saved.
inline bool HasNotiCoinReward = false;
inline bool HasNotiLuckyWheel = false;

/// Whether the bird collection and the skin chest have ever been opened.
inline constexpr StoredFlag MyBirdOpened{"KEY_MY_BIRD_OPENED"};
inline constexpr StoredFlag SkinChestOpened{"KEY_SKIN_CHEST_OPENED"};

}  // namespace roost::GameConfig
