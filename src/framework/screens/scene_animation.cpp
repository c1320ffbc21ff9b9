/*
 * Holds a show or hide request for a few frames, then runs the virtual `Show` or `Hide`, and
 * passes the end of either to the manager along with the controller it belongs to.
 */
#include "framework/screens/scene_animation.h"

#include "framework/screens/controller.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SceneAnimation);

void SceneAnimation::OnFirstActive() {
  if (FindController() != Manager::MainController()) HideBeforeShowing();
}

void SceneAnimation::OnFrame() {
  Tweener::OnFrame();
  // The counter moves only while a request waits. At 4, three frames pass and the fourth starts
  // the animation.
  if (_startState == StartState::IDLE || ++_frameCounter < WAIT_ANIM_FRAME) return;
  // Back to `IDLE` before the call, so the request runs once and a new one made during it is kept.
  std::exchange(_startState, StartState::IDLE) == StartState::SHOW ? Show() : Hide();
}

void SceneAnimation::OnShown() {
  if (Controller* controller = FindController()) Manager::OnShown(*controller);
}

void SceneAnimation::OnHidden() {
  if (Controller* controller = FindController()) Manager::OnHidden(*controller);
}

void SceneAnimation::Request(StartState state) {
  _startState = state;
  _frameCounter = 0;
}

Controller* SceneAnimation::FindController() const { return GetNode().FindInParents<Controller>(); }

}  // namespace roost
