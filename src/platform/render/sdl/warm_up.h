#pragma once

#include <SDL.h>

namespace roost {

/// Draws a speck of a picture, blended and solid, so that the OpenGL driver prepares its shaders
/// for the states that a screen's first frame draws with. A software driver spends a tenth of a
/// second or more on each; called while the first pictures are being made, that time is spent
/// beside theirs instead of after it. The speck colours no pixel.
void WarmUp(SDL_Renderer* renderer);

}  // namespace roost
