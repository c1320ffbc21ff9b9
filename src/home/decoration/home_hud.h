#pragma once

#include "platform/core/event.h"

/// What decorating asks of the home screen's buttons and bars. Each is safe without that screen.
namespace roost::HomeHud {

void SlideIn();
/// Runs `then` once the buttons are out of the way.
void SlideOut(Action then);
/// Ends the wait during which the home screen ignores taps.
void AcceptTaps();

}  // namespace roost::HomeHud
