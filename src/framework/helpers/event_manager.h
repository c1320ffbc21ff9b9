#pragma once

#include "platform/core/event.h"

/// One event without a meaning of its own, for whoever needs it.
namespace roost::EventManager {

inline Event<> FirstEvent;

inline void OnFirstEvent() { FirstEvent(); }

}  // namespace roost::EventManager
