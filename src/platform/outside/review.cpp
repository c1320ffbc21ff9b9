/*
 * Numbers the requests and answers both steps through `Outside::Answer`; the number ties a launch
 * to its request in the log.
 */
#include "platform/outside/review.h"

#include "platform/outside/service_log.h"

namespace roost::Review {
namespace {

int requestsMade = 0;

}  // namespace

void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer) {
  const ReviewInfo info{++requestsMade};
  ServiceLog::Record(Service::Review, "RequestReviewFlow", {{"request", info.request}});
  Outside::Answer(Service::Review, [answer = std::move(answer), info](bool succeeded) {
    if (answer) answer(succeeded ? std::optional(info) : std::nullopt);
  });
}

void LaunchReviewFlow(const ReviewInfo& info, Action onEnded) {
  ServiceLog::Record(Service::Review, "LaunchReviewFlow", {{"request", info.request}});
  // The outcome is ignored, so `onEnded` runs even when the service fails, and a caller waiting
  // for it can go on.
  Outside::Answer(
      Service::Review, [onEnded = std::move(onEnded)](bool) { Call(onEnded); }, Needs::Nothing);
}

}  // namespace roost::Review
