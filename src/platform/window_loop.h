#pragma once

namespace roost {

class Window;

/// Runs the engine in `window`, at most 60 frames a second, until the window is closed or the
/// program is told to end. While the window is minimised nothing is drawn and game time stands
/// still.
void RunInWindow(Window& window);

}  // namespace roost
