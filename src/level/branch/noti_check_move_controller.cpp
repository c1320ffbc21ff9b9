/*
 * Places a pooled marker over a branch, picks one of three pictures for it and hands the node back
 * to the pool when it is hidden.
 */
#include "level/branch/noti_check_move_controller.h"

#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/image.h"

namespace roost {

ROOST_COMPONENT(NotiCheckMoveController);

void NotiCheckMoveController::Bind(Binder& bind) {
  bind.Field("iconImg", _iconImg);
  bind.Field("iconCheck", _iconCheck);
  bind.Field("iconCross", _iconCross);
  bind.Field("iconFull", _iconFull);
}

void NotiCheckMoveController::SetPos(Vec2 target, bool isFlip) {
  GetNode().anchoredPosition = target;
  GetNode().scale = {isFlip ? -1.F : 1.F, 1};
}

void NotiCheckMoveController::DisplayIconCheck(bool value, bool isFull) {
  // `value` wins over `isFull`: the full picture appears only when the move is refused.
  _iconImg->SetPicture(value ? _iconCheck : isFull ? _iconFull : _iconCross);
  _iconImg->SetNativeSize();
}

void NotiCheckMoveController::Hide() { Pool::Despawn(GetNode()); }

}  // namespace roost
