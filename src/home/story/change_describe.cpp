/*
 * Runs a bound action once, a set delay after the component first becomes active, and offers the
 * layout two handlers: one plays the story's skip animation, the other loads the home screen at
 * once.
 */
#include "home/story/change_describe.h"

#include "framework/screens/manager.h"
#include "home/story/story_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ChangeDescribe);

void ChangeDescribe::Bind(Binder& bind) {
  bind.Field("nextAction", _nextAction);
  bind.Field("delayTime", _delayTime);
  bind.Handler("ActionAnimator", &ChangeDescribe::ActionAnimator);
  bind.Handler("Skip", &ChangeDescribe::Skip);
}

void ChangeDescribe::OnFirstActive() {
  After(_delayTime, [this] { _nextAction(); });
}

void ChangeDescribe::ActionAnimator() { StoryManager::Instance().AnimateSkip(); }

void ChangeDescribe::Skip() { Manager::Load("Home"); }

}  // namespace roost
