/*
 * Queues reported input and replays it in order when Dispatch runs, so that handlers are called
 * from there and not from the reporting call. A press picks its target and a possible drag node by
 * climbing from the surface that was hit to the nearest node with a matching handler. Later moves
 * either start a drag, which gives up the tap, or send exit, leave and enter notices; the release
 * ends the drag or clicks. One pointer record carries this state from report to report.
 */
#include "platform/ui/input.h"

#include <algorithm>

#include "platform/core/frame_pace.h"

namespace roost::Input {
namespace {

constexpr float kDragThreshold = 24;

struct Pointer {
  PointerEvent event;
  bool down = false;
  bool inside = false;
  bool dragging = false;
  Ref<Node> pressed;
  Ref<Node> draggable;
  /// The node under the pointer while it is down.
  Ref<Node> hovered;
} pointer;

struct ThisFrame {
  bool wentDown = false;
  bool wentUp = false;
  std::vector<Key> keys;
} thisFrame;

std::vector<Action> reports;

template <class Handler>
std::vector<Handler*> HandlersOf(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node || !node->IsActive()) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(const PlacedSurface* hit) {
  // A surface that is not interactable ends the search, so the tap is swallowed and does not reach
  // what lies behind.
  if (!hit || !hit->appearance.interactable) return nullptr;
  Node* node = &hit->surface->GetNode();
  while (node && HandlersOf<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler>
void Notify(const Ref<Node>& node, void (Handler::*notice)(const PointerEvent&)) {
  for (Handler* handler : HandlersOf<Handler>(node.Get())) {
    // Checked before each handler, as an earlier one may have destroyed the node and its
    // components.
    if (node) Guarded([&] { (handler->*notice)(pointer.event); });
  }
}

bool IsOverPressed() {
  // Without the first check, a press on nothing would match a target of nothing.
  return pointer.pressed && pointer.pressed == TargetAt(DrawOrder(), pointer.event.position);
}

void HandleMove(Vec2 point) {
  PointerEvent& event = pointer.event;
  event.delta = point - std::exchange(event.position, point);
  if (!pointer.down || event.delta == Vec2{}) return;

  // Measured from where the press began, so slow movement adds up; until the threshold is passed,
  // the press can still become a click.
  if (!pointer.dragging && pointer.draggable &&
      Distance(point, event.pressPosition) > kDragThreshold) {
    pointer.dragging = true;
    // Emptying `pressed` rules out a click later, while the notice lets the node end its pressed
    // state.
    Notify(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp);
    Notify(pointer.draggable, &DragHandler::OnBeginDrag);
  }
  if (pointer.dragging) return Notify(pointer.draggable, &DragHandler::OnDrag);
  // Sent once per press, as `inside` is not set again on return; a release back over the node
  // still clicks.
  if (pointer.inside && !IsOverPressed()) {
    pointer.inside = false;
    Notify(pointer.pressed, &PointerHandler::OnPointerExit);
  }
  const Ref<Node> under = TargetAt(DrawOrder(), point);
  if (under != pointer.hovered) {
    Notify(std::exchange(pointer.hovered, under), &PointerHandler::OnPointerLeave);
    Notify(under, &PointerHandler::OnPointerEnter);
  }
}

void HandlePress(Vec2 point) {
  if (pointer.down) return;
  const DrawOrder order;
  pointer = {.event = {point, point},
             .down = true,
             .inside = true,
             .pressed = TargetAt(order, point),
             .draggable = NearestWith<DragHandler>(order.HitAt(point))};
  // The pressed node counts as entered already, so it gets no enter notice for the press.
  pointer.hovered = pointer.pressed;
  thisFrame.wentDown = true;
  Notify(pointer.pressed, &PointerHandler::OnPointerDown);
}

void HandleRelease(Vec2 point) {
  if (!pointer.down) return;
  // The release may lie beyond the last reported move, so it can itself start a drag or leave the
  // node.
  HandleMove(point);
  pointer.down = false;
  pointer.hovered = nullptr;
  thisFrame.wentUp = true;
  if (pointer.dragging) return Notify(pointer.draggable, &DragHandler::OnEndDrag);

  // Decided before the up notice, whose handlers may change what lies under the pointer.
  const bool clicked = IsOverPressed();
  Notify(pointer.pressed, &PointerHandler::OnPointerUp);
  if (clicked) Notify(pointer.pressed, &PointerHandler::OnPointerClick);
}

void HandleWheel(Vec2 point, float notches) {
  const DrawOrder order;
  for (auto* handler : HandlersOf<DragHandler>(NearestWith<DragHandler>(order.HitAt(point)))) {
    handler->OnWheel(notches);
  }
}

}  // namespace

void Press(Vec2 point) {
  reports.push_back([point] { HandlePress(point); });
}

void Move(Vec2 point) {
  reports.push_back([point] { HandleMove(point); });
}

void Release(Vec2 point) {
  reports.push_back([point] { HandleRelease(point); });
}

void Wheel(Vec2 point, float notches) {
  reports.push_back([=] { HandleWheel(point, notches); });
}

void Type(std::string text) {
  reports.push_back([text = std::move(text)] { OnTyped()(text); });
}

void PressKey(Key key) {
  reports.push_back([key] {
    thisFrame.keys.push_back(key);
    OnKey()(key);
  });
}

Vec2 Position() { return pointer.event.position; }
bool IsDown() { return pointer.down; }
bool WentDown() { return thisFrame.wentDown; }
bool WentUp() { return thisFrame.wentUp; }
bool WentDown(Key key) { return std::ranges::count(thisFrame.keys, key) > 0; }

Event<const std::string&>& OnTyped() {
  static Event<const std::string&> event;
  return event;
}

Event<Key>& OnKey() {
  static Event<Key> event;
  return event;
}

Node* TargetAt(const DrawOrder& order, Vec2 point) {
  Node* node = NearestWith<PointerHandler>(order.HitAt(point));
  // One refusing handler is enough to refuse the node, and the search does not go on to its
  // parents.
  const bool accepted =
      std::ranges::all_of(HandlersOf<PointerHandler>(node), &PointerHandler::AcceptsPointer);
  return accepted ? node : nullptr;
}

void Dispatch() {
  // Cleared here and not at the end, so that the frame's flags can be read until the next call.
  thisFrame = {};
  if (!reports.empty()) FramePace::Hurry();
  // The queue is swapped out first, so a report made by a handler waits for the next call and does
  // not disturb this loop.
  for (const Action& report : std::exchange(reports, {})) Guarded(report);
}

}  // namespace roost::Input
