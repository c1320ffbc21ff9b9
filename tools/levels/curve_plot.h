#pragma once

#include <span>
#include <string>

#include "levels/generator.h"

namespace roost {

/// An SVG of the simple player's win rate: the first levels one by one, then the whole table.
std::string CurvePlot(std::span<const ProvedLevel> rows);

}  // namespace roost
