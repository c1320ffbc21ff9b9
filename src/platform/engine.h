#pragma once

#include "platform/core/event.h"

/// The frame. The window's loop, the driver and the tests all run the game through it.
namespace roost::Engine {

/// Runs one frame that lasts `seconds`. `draw`, if given, is called when all is laid out.
void RunFrame(double seconds, const Action& draw = {});

/// Runs `callback` at the start of the next frame. This is how outside services answer.
void Post(Action callback);

/// Raised first in every frame.
Event<>& OnFrameStart();

/// Raised at the end of every frame, just before its writes are committed: the moment to store
/// what changed many times over during the frame.
Event<>& OnFrameEnd();

/// Raised when the player comes back to a window that was minimised.
Event<>& OnForeground();

/// Destroys every node and commits the preferences.
void Shutdown();

}  // namespace roost::Engine
