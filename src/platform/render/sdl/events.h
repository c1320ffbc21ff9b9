#pragma once

#include <SDL.h>

#include <optional>

#include "platform/render/window.h"

namespace roost {

/// What an SDL event means to the game, if anything. SDL reports the first finger as the mouse.
/// `toCanvas` starts from window coordinates.
std::optional<WindowEvent> Translate(const SDL_Event& event, const Affine& toCanvas);

}  // namespace roost
