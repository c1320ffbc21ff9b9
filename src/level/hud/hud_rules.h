#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/game_types.h"

/// What the level screen shows, as far as that needs no screen.
namespace roost::HudRules {

/// Whether a screen is too low for the board and the hint panel together.
bool IsShortScreen(float heightInPixels, float dpi);

/// The size that the growing branch would reach next: "2/4", or "FULL" in the current language.
/// `slots` is its size now.
std::string NextBranchSize(std::optional<int> slots, int capacity);

/// The text key of a difficulty tag; empty for none. `index` 0 understates the difficulty.
std::string_view DifficultyKey(TAGLEVEL tag, int index);

}  // namespace roost::HudRules
