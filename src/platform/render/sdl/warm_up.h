#pragma once

#include <SDL.h>

namespace roost {

/// Draws a speck of a picture a few times, blended and solid, so that the OpenGL driver prepares
/// its shaders for the states that a screen's first frame draws with, and whatever else it
/// prepares in its first draws. A software driver spends a tenth of a second or more on each
/// shader; called while the first pictures are being made, that time is spent beside theirs
/// instead of after it. The speck colours no pixel.
void WarmUp(SDL_Renderer* renderer);

}  // namespace roost
