#pragma once

namespace roost::LevelRepair {

/// Mends a highest level that the store holds as something other than a level (a text, a real, a
/// level below 1): it would send a player with progress back to the first lesson. The rest of the
/// save tells the level: the public profile, which carries a copy of it to the backend, else the
/// stars that the areas were built with, one for each level won. Logs what it mends.
void RepairHighestLevel();

/// The highest level that the save shows apart from its own key; 1 when it shows none.
int LevelShownByTheSave();

}  // namespace roost::LevelRepair
