/*
 * Chooses the scene after the story by the highest level: 3 and below load "Game", 4 and above
 * load "Home".
 */
#include "home/story/skip_story.h"

#include "data/player/player_data.h"
#include "platform/layout/binder.h"
#include "platform/scene/screens.h"

namespace roost {
namespace {

constexpr int kFirstLevelFromHome = 4;

}  // namespace

ROOST_COMPONENT(SkipStory);

void SkipStory::Bind(Binder& bind) { bind.Handler("Skip", &SkipStory::Skip); }

void SkipStory::Skip() {
  Screens::Load(PlayerData::HighestLevel.Get() < kFirstLevelFromHome ? "Game" : "Home");
}

}  // namespace roost
