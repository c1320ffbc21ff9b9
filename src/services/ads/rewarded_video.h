#pragma once

#include "framework/analytics_types.h"
#include "platform/scene/component.h"

/// How every offer plays a video for a reward.
namespace roost::RewardedVideo {

/// Plays a video and, once it has closed, runs `onEarned` if it was watched to its end; otherwise
/// it shows the toast that says so and runs `onMissed`. Neither runs once `owner` is destroyed, so
/// both may capture `this`.
///
/// False when no video starts, and then neither runs: offline or with none ready, each of which has
/// its toast, and while an ad is already showing, as on a second tap.
bool Play(Component& owner, AdLocation location, Action onEarned, Action onMissed = {});

}  // namespace roost::RewardedVideo
