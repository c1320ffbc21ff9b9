#pragma once

#include <string_view>

#include "framework/game_types.h"

namespace roost {

class GameManager;

/// What a level writes into the player's records: counters, tasks, achievements and rewards.
namespace LevelRecords {

/// Takes one hint, extra branch or undo from the stock, and reports its use.
void SpendBooster(BoosterType booster);

/// Notes the level's birds that the save-the-birds event asks for.
void FindEventBirds(GameManager& game);
/// Counts a completed branch towards that event, if `birdName` is the bird asked for.
void CountRescue(GameManager& game, std::string_view birdName, int birds);

/// Also raises the highest level, gives the life back and queues the rewards.
void CountWin(GameManager& game);
void CountLoss();

}  // namespace LevelRecords
}  // namespace roost
