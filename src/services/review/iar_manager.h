#pragma once

#include <optional>

#include "platform/outside/review.h"
#include "platform/scene/component.h"

namespace roost {

/// Runs the platform's in-app review when a player gives five stars: it asks for the review's
/// information and then launches the review with it. A request that fails ends quietly.
class IARManager : public Component {
 public:
  void CallInAppReviews() { Run(RequestReviews()); }

 protected:
  void OnCreate() override;

 private:
  Steps RequestReviews();

  /// Handed from the request to the launch.
  std::optional<Review::ReviewInfo> _playReviewInfo;
};

}  // namespace roost
