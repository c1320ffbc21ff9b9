/*
 * Fades a sub-screen through its group's alpha. Under a `TabController` the hooks are left to that
 * controller; alone, the sub-screen calls `OnActive` itself and `OnShown` once the animation's
 * duration has passed.
 */
#include "framework/tabs/tab_sub_controller.h"

#include "framework/screens/manager.h"
#include "framework/tabs/tab_controller.h"
#include "platform/animation/ease.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"
#include "platform/ui/mask.h"

namespace roost {

ROOST_COMPONENT(TabSubController);

void TabSubController::OnCreate() {
  _animationDuration = Manager::SceneAnimationDuration;
  GetNode().GetOrAdd<Mask>();
  if (GetNode().FindInParents<TabController>()) return;
  OnActive({});
  After(_animationDuration, [this] { OnShown(); });
}

void TabSubController::ApplyProgress(float progress) {
  GetNode().GetOrAdd<Group>().alpha = Evaluate(Ease::InQuad, progress);
}

}  // namespace roost
