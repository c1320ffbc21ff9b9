#pragma once

#include <functional>

namespace roost {

class Window;

/// Runs the engine in `window`, at most 60 frames a second, until the window is closed or the
/// program is told to end. While the window is minimised nothing is drawn and game time stands
/// still. With `toFirstFrame` it ends as soon as a frame with all of its pictures has been shown,
/// and prints the steady clock's nanoseconds at that moment on a line of its own. `onFirstFrame`
/// runs once, right after that first complete frame, or after the first second of frames should
/// none be complete by then: for what the player need not wait for to see the game.
void RunInWindow(Window& window, bool toFirstFrame = false,
                 std::function<void()> onFirstFrame = {});

}  // namespace roost
