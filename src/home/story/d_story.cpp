/*
 * Hides the banner, puts an instance of the first page under the animation holder, and lifts the
 * skip button to the front once the screen is shown.
 */
#include "home/story/d_story.h"

#include "home/story/story_manager.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {

ROOST_COMPONENT(DStory);

void DStory::Bind(Binder& bind) {
  bind.Field("stories", _stories);
  bind.Field("animationHolder", _animationHolder);
  // OnActive takes front() without a check, so an empty list has to fail here.
  if (_stories.empty()) bind.Fail("the story needs a page");
}

void DStory::OnFirstActive() {
  IAAManager::HideBanner(true, true);
  Log::Error("DStory.Start");
}

void DStory::OnActive(const std::any&) { _stories.front().Instantiate(*_animationHolder); }

void DStory::OnShown() { StoryManager::Instance().SkipObj().BringToFront(); }

}  // namespace roost
