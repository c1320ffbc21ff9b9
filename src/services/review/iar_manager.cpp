/*
 * Waits for the call from IARActionEvent and runs the review as one sequence: ask for the review
 * information, wait, launch with it, wait for the end. The callbacks only fill shared state that
 * the sequence waits on.
 */
#include "services/review/iar_manager.h"

#include <memory>

#include "platform/layout/binder.h"
#include "services/review/iar_action_event.h"

namespace roost {

ROOST_COMPONENT(IARManager);

void IARManager::OnCreate() {
  IARActionEvent::EvtCallInAppReviews.Subscribe(this, &IARManager::CallInAppReviews);
}

Steps IARManager::RequestReviews() {
  // Shared with the answers, which may come after this sequence has ended with its owner.
  struct Request {
    bool isAnswered = false;
    std::optional<Review::ReviewInfo> info;
  };
  const auto request = std::make_shared<Request>();
  Review::RequestReviewFlow([request](std::optional<Review::ReviewInfo> info) {
    request->info = info;
    // Set last, so that the wait ends only when the information is in place.
    request->isAnswered = true;
  });
  co_await Until([request] { return request->isAnswered; });
  if (!request->info) co_return;

  _playReviewInfo = request->info;
  const auto isEnded = std::make_shared<bool>(false);
  Review::LaunchReviewFlow(*_playReviewInfo, [isEnded] { *isEnded = true; });
  co_await Until([isEnded] { return *isEnded; });
  _playReviewInfo.reset();
}

}  // namespace roost
