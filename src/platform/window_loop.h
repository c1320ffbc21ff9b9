#pragma once

namespace roost {

class Window;

/// Runs the engine in `window`, at most 60 frames a second, until the window is closed or the
/// program is told to end. While the window is minimised nothing is drawn and game time stands
/// still. With `toFirstFrame` it ends as soon as a frame with all of its pictures has been shown,
/// and prints the steady clock's nanoseconds at that moment on a line of its own.
void RunInWindow(Window& window, bool toFirstFrame = false);

}  // namespace roost
