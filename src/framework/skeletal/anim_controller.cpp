/*
 * Gives its rig the figure the caller names and loops a listed clip on it.
 */
#include "framework/skeletal/anim_controller.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(AnimController);

void AnimController::Bind(Binder& bind) {
  bind.Field("anims", _anims);
  bind.Field("bird", _bird);
}

void AnimController::Init(int valueAnim, std::string_view rig) {
  _bird->SetRig(rig);
  // An index outside `_anims` throws here.
  _bird->Play(_anims.at(valueAnim), true);
}

}  // namespace roost
