#pragma once

#include <SDL.h>

namespace roost {

/// Draws a speck of a picture `draws` times with `mode`, so that the OpenGL driver prepares its
/// shader for that state, and whatever else it prepares in its first draws, before a frame waits
/// for it. A software driver spends a tenth of a second or more on each shader; called while the
/// first pictures are being made, that time is spent beside theirs instead of after it. The speck
/// colours no pixel.
void WarmUp(SDL_Renderer* renderer, SDL_BlendMode mode, int draws = 1);

}  // namespace roost
