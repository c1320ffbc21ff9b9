/*
 * Matches the player's highest level against the milestones, then opens the page found or releases
 * the level.
 */
#include "home/story/story_controller.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "home/story/popup_show_story.h"
#include "level/board/game_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(StoryController);

void StoryController::OnFirstActive() {
  const auto milestone =
      std::ranges::find(storyLevels, PlayerData::HighestLevel.Get(), &Milestone::level);
  // Level 15 finds page 2, but 16 equals no milestone, so the level need not wait.
  if (milestone == storyLevels.end()) return ReleaseLevel();
  PopupShowStory::Instance().Open(milestone->page, true);
}

void StoryController::ReleaseLevel() {
  if (auto* game = GameManager::Find()) game->IsStorySkipped = true;
}

}  // namespace roost
