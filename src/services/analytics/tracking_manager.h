#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/outside/analytics.h"

/// A second, smaller door to analytics, for the buttons of the home screen.
namespace roost::TrackingManager {

inline Event<const std::string&, const Analytics::Parameters&> TrackEvent;
inline Event<const std::string&, const std::string&> UpdateUserProperty;

/// `buttonName` is the name of a `ButtonName`.
void ButtonClick(std::string_view buttonName);

}  // namespace roost::TrackingManager
