/*
 * Turns a clip's place in the sequence into the layout's name for it and hands that to the rig;
 * the two-part opening is chained through the completion of its first clip.
 */
#include "events/gifts/anim_gift_controller.h"

#include "platform/animation/rig.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(AnimGiftController);

void AnimGiftController::Bind(Binder& bind) {
  bind.Field("anims", _anims);
  _rig = GetNode().FindInChildren<Rig>();
}

const std::string& AnimGiftController::Name(Clip clip) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  // With only two names in the layout, kOpen is 2 and fails 2 < 2, so an empty name is returned.
  if (clip < std::ssize(_anims)) return _anims[clip];
  Log::Error(Format("A gift box lacks the name of its clip {0}", static_cast<int>(clip)));
  return none;
}

void AnimGiftController::UpdateAnim(Action callBack) {
  _rig->Play(Name(kOpening)).OnComplete(Owned([this, callBack] {
    _rig->Play(Name(kOpen)).OnComplete(callBack);
  }));
}

void AnimGiftController::UpdateAnimOpen(Action callBack) {
  _rig->Play(Name(kOpen), true).OnComplete(std::move(callBack));
}

void AnimGiftController::ResetGift(bool loop) { _rig->Play(Name(kClosed), loop); }

}  // namespace roost
