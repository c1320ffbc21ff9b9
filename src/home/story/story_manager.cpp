/*
 * Takes the skip button's node, player and clip name from the layout, and plays that clip on
 * request.
 */
#include "home/story/story_manager.h"

#include "platform/animation/clip_player.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(StoryManager);

void StoryManager::Bind(Binder& bind) {
  bind.Field("skip", _skip);
  bind.Field("skipObj", _skipObj);
  bind.Field("skipClip", _skipClip);
}

void StoryManager::AnimateSkip() { _skip->Play(_skipClip, true); }

}  // namespace roost
