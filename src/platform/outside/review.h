#pragma once

#include <functional>
#include <optional>

#include "platform/core/event.h"

/// The platform's in-app review: a sheet on which the player rates the game without leaving it.
/// Locally each step is recorded and answered on a later frame; no sheet is shown.
namespace roost::Review {

/// What a launch needs; good for one launch.
struct ReviewInfo {
  int request = 0;
};

/// Answers with the information, or with nothing when the service cannot review now.
void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer);

/// Runs the review; `onEnded` learns nothing of what the player did, as the platform tells no one.
void LaunchReviewFlow(const ReviewInfo& info, Action onEnded);

}  // namespace roost::Review
