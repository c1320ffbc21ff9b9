/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and requested positions
 * move it at once, while ScrollTo() only notes the item. The layout step then centres a noted
 * item, repeats a request or lets each axis coast, and reports movement since the last step.
 * Limits are measured from the current sizes at each use, and both axes run the same code through
 * a pointer to a Vec2 member.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kUnitsPerWheelNotch = 140;
/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float kSpeedTracking = 18;

}  // namespace

ROOST_COMPONENT(ScrollView);

void ScrollView::Bind(Binder& bind) {
  bind.Field("content", _content);
  bind.Field("horizontal", horizontal);
  // Follows `horizontal`, which must be bound before it.
  vertical = !horizontal;
  bind.Field("vertical", vertical);
  bind.Field("elastic", _y.motion.elastic);
  _x.motion.elastic = _y.motion.elastic;
  bind.Field("inertia", _inertia);
  bind.Field("wheel", _wheel);
  bind.Field("onScroll", onScroll);
  // Starting from the content's own position keeps the first layout step from reporting it as
  // movement.
  _lastPosition = _content->anchoredPosition;
}

void ScrollView::Restyle(Appearance& look) const {
  const Rect view = look.draw.transform.Bounds(look.rect);
  look.draw.clip = look.draw.clip.Intersection(view);
  // A view's length beyond either end: as far as a fling of a frame or two can bring into view.
  look.ahead = view.Grown({horizontal ? view.Width() : 0, vertical ? view.Height() : 0});
}

ScrollAxis ScrollView::Measured(const Axis& axis) const {
  const auto part = axis.part;
  const Rect view = _content->Parent()->LocalRect();
  const Rect content = _content->LocalRect();
  const float pivotAtZero = _content->LocalPosition().*part - _content->anchoredPosition.*part;
  const float spare = view.Size().*part - content.Size().*part;

  ScrollAxis motion = axis.motion;
  motion.viewLength = view.Size().*part;
  // At `max` the lower or left edges of content and view meet, and at `min` the upper or right
  // ones. Content 800 tall, hung from the top of a view of 500, ranges from 0 at its top to 300 at
  // its bottom.
  motion.max = view.min.*part - content.min.*part - pivotAtZero;
  motion.min = motion.max + spare;
  // Smaller content gets a single resting place: the pivot shares out the spare room, and a pivot
  // of 1 puts it at the top.
  if (spare > 0) motion.min = motion.max = motion.max + spare * _content->pivot.*part;
  return motion;
}

float ScrollView::PositionAlong(const Axis& axis) const {
  const ScrollAxis motion = Measured(axis);
  // Content with nowhere to go would divide 0 by 0 below.
  if (motion.max == motion.min) return _content->pivot.*axis.part;
  return (motion.max - _content->anchoredPosition.*axis.part) / (motion.max - motion.min);
}

// Moves the content now and keeps the request for Settle(), which repeats it with the sizes of the
// layout step. Dropping the wanted item lets the latest call win, as ScrollTo() does with
// requests.
void ScrollView::Request(Axis& axis, float position) {
  const ScrollAxis motion = Measured(axis);
  _content->anchoredPosition.*axis.part = Lerp(motion.max, motion.min, position);
  axis.motion.velocity = 0;
  axis.request = position;
  _wantedItem = nullptr;
}

void ScrollView::ScrollTo(Node& item) {
  _x.request = _y.request = std::nullopt;
  _wantedItem = item;
}

void ScrollView::Centre(const Node& item) {
  // Summed in local space, since a popup that is springing open may have no scale yet.
  Vec2 middle = item.LocalRect().Center();
  for (const Node* node = &item; node && node != _content->Parent(); node = node->Parent()) {
    middle += node->LocalPosition();
  }
  const Vec2 wanted =
      _content->anchoredPosition + _content->Parent()->LocalRect().Center() - middle;
  for (const Axis* axis : {&_x, &_y}) {
    const ScrollAxis motion = Measured(*axis);
    if (!IsFree(*axis)) continue;
    _content->anchoredPosition.*axis->part = std::clamp(wanted.*axis->part, motion.min, motion.max);
  }
  StopMovement();
}

Vec2 ScrollView::InViewport(Vec2 canvasPoint) const {
  return _content->Parent()->WorldTransform().Inverse().Apply(canvasPoint);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  // Measured from where the pointer was before this event, so the movement that began the drag is
  // not lost.
  _grip = _content->anchoredPosition - InViewport(event.position - event.delta);
  StopMovement();
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  // Worked out from the grip and not from the last position, so that the resistance applies once
  // to the whole pull.
  const Vec2 wanted = InViewport(event.position) + _grip;
  for (const Axis* axis : {&_x, &_y}) {
    if (!IsFree(*axis)) continue;
    _content->anchoredPosition.*axis->part = Measured(*axis).Dragged(wanted.*axis->part);
  }
  onDrag();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  // A drag already ended by deactivation raises no second end.
  if (!std::exchange(_dragging, false)) return;
  if (!_inertia) StopMovement();
  onEndDrag();
}

void ScrollView::OnWheel(float notches) {
  Axis& axis = vertical ? _y : _x;
  if (!_wheel || _dragging || !IsFree(axis)) return;
  const ScrollAxis motion = Measured(axis);
  float& position = _content->anchoredPosition.*axis.part;
  // Rolling away lowers y by 140 a notch, towards the top of the content. The clamp keeps the
  // wheel from pulling beyond an end.
  const float step = notches * (vertical ? -kUnitsPerWheelNotch : kUnitsPerWheelNotch);
  position = std::clamp(position + step, motion.min, motion.max);
  StopMovement();
}

void ScrollView::OnDeactivate() {
  _dragging = false;
  StopMovement();
}

void ScrollView::Settle(Axis& axis) {
  if (axis.request) {
    Request(axis, *axis.request);
    // Request() has just stored the position again; left there, it would pin the content in every
    // frame.
    axis.request.reset();
    return;
  }
  const float seconds = Time::RealDelta();
  float& position = _content->anchoredPosition.*axis.part;
  // Only the limits change here; the velocity and elasticity are carried over.
  axis.motion = Measured(axis);
  if (!IsFree(axis)) {
    axis.motion.velocity = 0;
  } else if (!_dragging) {
    // A press catches content that is coasting.
    const bool caught = Input::WentDown() && GetNode().WorldRect().Contains(Input::Position());
    if (caught) axis.motion.velocity = 0;
    position = axis.motion.Coast(position, seconds);
  } else if (seconds > 0) {
    // The speed of the content is smoothed for the coasting after release. A frame of 0.02 seconds
    // moves the velocity 0.36 of the way to the new speed, and the cap at 1 prevents overshooting
    // in a long frame.
    const float speed = (position - _lastPosition.*axis.part) / seconds;
    axis.motion.velocity =
        Lerp(axis.motion.velocity, speed, std::min(seconds * kSpeedTracking, 1.F));
  }
}

void ScrollView::OnLayout() {
  if (const Ref<Node> item = std::exchange(_wantedItem, nullptr)) Centre(*item);
  Settle(_x);
  Settle(_y);
  if (_content->anchoredPosition == _lastPosition) return;
  // Updated after Settle(), which needs the old position for the speed, and before onScroll, so
  // that a move made by a listener is noticed in the next step.
  _lastPosition = _content->anchoredPosition;
  FramePace::Hurry();
  onScroll();
}

}  // namespace roost
