/*
 * Follows one press at a time through OnFrame: a press on a listed node becomes a touch, movement
 * past the threshold makes it a drag, and the release ends it as a tap or a finished drag.
 */
#include "framework/touch/input_manager.h"

#include "framework/popups/popup_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/input.h"

namespace roost {

ROOST_COMPONENT(InputManager);

void InputManager::Bind(Binder& bind) {
  bind.Optional("gr", _gr);
  bind.Field("dragThreshold", _dragThreshold);
}

bool InputManager::IsOverTarget(Vec2 point) const {
  const DrawOrder order;
  return std::ranges::any_of(order.Surfaces(), [&](const PlacedSurface& placed) {
    const auto holdsIt = [&](const Ref<Node>& root) {
      return root && placed.surface->GetNode().IsWithin(*root);
    };
    // A hit counts on any surface at or below a listed node, so a press on a child of that node
    // starts a touch as well.
    return placed.IsHit(point) && std::ranges::any_of(_gr, holdsIt);
  });
}

void InputManager::OnFrame() {
  using enum INPUT_STATE;
  if (PopupManager::hasPopupShowing) return;

  const Vec2 point = Input::Position();
  if (_inputState == DRAG) {
    OnDrag(point);
  } else if (_inputState == TOUCHING && Distance(_mouseDownPos, point) > _dragThreshold) {
    // OnDrag follows from the next frame on, so the frame that crosses the threshold raises
    // OnStartDrag alone.
    _inputState = DRAG;
    OnStartDrag(point);
  } else if (_inputState == FREE && Input::WentDown() && IsOverTarget(point)) {
    _mouseDownPos = point;
    _inputState = TOUCHING;
    OnTouch(point);
  }

  if (!Input::WentUp()) return;
  // The state is free again before the handlers run. A press and release within one frame still
  // raise OnTouch and then OnTap.
  const INPUT_STATE ended = std::exchange(_inputState, FREE);
  if (ended == DRAG) OnFinishDrag(point);
  if (ended == TOUCHING) OnTap(point);
}

}  // namespace roost
