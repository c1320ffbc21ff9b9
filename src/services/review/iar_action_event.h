#pragma once

#include "platform/core/event.h"

namespace roost {

/// Where a five-star rating asks for the platform's in-app review.
struct IARActionEvent {
  static inline Event<> EvtCallInAppReviews;
};

}  // namespace roost
