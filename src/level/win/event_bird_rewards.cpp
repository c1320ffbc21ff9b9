/*
 * Shows which event bird a level rescued: the one whose index equals the level's target type is
 * switched on if the win counts, and the others are switched off.
 */
#include "level/win/event_bird_rewards.h"

#include "data/config/app_config.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "level/board/game_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(EventBirdRewards);

void EventBirdRewards::Bind(Binder& bind) {
  bind.Field("rewardBirds", _birds);
  bind.Field("textRewardBirds", _amounts);
}

void EventBirdRewards::Show(bool counts, std::string_view amountFormat) {
  const GameManager& game = GameManager::Instance();
  counts &= AppConfig::UnlockEventSaveBird();
  counts &= !EventSaveBirdDataManager::SaveBirdClaimed.Get();
  // The labels are written even when no bird shows. The loop runs over _birds, so _amounts needs
  // at least as many entries.
  for (int type = 0; type < std::ssize(_birds); ++type) {
    _birds[type]->SetActive(counts && type == game.EventSaveBirdTargetType);
    _amounts.at(type)->SetText(Format(amountFormat, game.EventSaveBirdCount));
  }
}

}  // namespace roost
