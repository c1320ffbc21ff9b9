#pragma once

#include <span>
#include <string>

#include "levels/generator.h"

namespace roost {

/// The table as the game reads it, one row a line.
std::string TableText(std::span<const ProvedLevel> rows);

/// One proof a line: its waves joined by "&", a move as two letters with "a" for the first branch.
std::string ProofsText(std::span<const ProvedLevel> rows);
Proof ParseProof(std::string_view line);

}  // namespace roost
