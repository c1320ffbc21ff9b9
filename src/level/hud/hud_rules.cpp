/*
 * Works out small facts and texts for the level screen from the arguments it is given, and keeps
 * no state of its own.
 */
#include "level/hud/hud_rules.h"

#include <cmath>

#include "data/language/game_language.h"
#include "platform/core/format.h"

namespace roost::HudRules {
namespace {

constexpr float kBaseDpi = 160;
/// In pixels at the base density.
constexpr float kFullHeight = 720;

}  // namespace

bool IsShortScreen(float heightInPixels, float dpi) {
  // The density becomes a whole factor first: 400 dpi is 2.5, which rounds to the even 2 in the
  // default mode, so heights under 1440 pixels are short.
  return heightInPixels < kFullHeight * std::nearbyint(dpi / kBaseDpi);
}

std::string NextBranchSize(std::optional<int> slots, int capacity) {
  // With a capacity of 4, no value reads 1/4, 3 slots read 4/4, and 4 slots give the full text.
  if (slots && *slots >= capacity) return GameLanguage::Get("txt_branch_full");
  return Format("{0}/{1}", slots.value_or(0) + 1, capacity);
}

std::string_view DifficultyKey(TAGLEVEL tag, int index) {
  const bool understated = index == 0;
  switch (tag) {
    case TAGLEVEL::EASY:
      return understated ? "txt_difficulty_0" : "txt_difficulty_1";
    case TAGLEVEL::NORMAL:
      return understated ? "txt_difficulty_0" : "txt_difficulty_2";
    case TAGLEVEL::HARD:
      return understated ? "txt_difficulty_1" : "txt_difficulty_2";
    case TAGLEVEL::SUPERHARD:
      return understated ? "txt_difficulty_1" : "txt_difficulty_3";
    case TAGLEVEL::INSANCE:
      return understated ? "txt_difficulty_1" : "txt_difficulty_4";
    default:
      // A tag without a case gives an empty view, not a key.
      return {};
  }
}

}  // namespace roost::HudRules
