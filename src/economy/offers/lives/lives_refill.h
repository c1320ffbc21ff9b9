#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The deals that both refill popups offer. Each answers a refusal itself.
namespace LivesRefill {

/// Keeps the two labels on the number of lives and the time to the next, unless the lives are full
/// from the start.
Steps CountDown(Ref<Label> lives, Ref<Label> time);

/// Fills the lives up for coins, and gives how many were added.
std::optional<int> BuyForCoins(std::string_view openFrom);

/// Plays a video for one life and then runs `onEarned`. `noneLeftKey` words the refusal when the
/// day's videos are used up.
void WatchVideo(Component& owner, std::string_view noneLeftKey, Action onEarned);

}  // namespace LivesRefill

}  // namespace roost
