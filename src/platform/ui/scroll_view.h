#pragma once

#include <optional>

#include "platform/layout/actions.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_axis.h"

namespace roost {

/// A window onto a larger `content` node, moved by dragging and by the wheel. It clips to its own
/// rectangle and takes taps all over it. Content smaller than the view rests where its pivot says.
class ScrollView : public Surface, public DragHandler {
 public:
  /// The directions in which the player may scroll. Along the others the content is left alone.
  bool horizontal = false;
  bool vertical = true;

  /// Runs in every frame in which the content has moved, for whatever reason.
  Actions onScroll;
  Event<> onBeginDrag;
  Event<> onDrag;
  Event<> onEndDrag;

  Node& Content() const { return *_content; }

  /// 0 shows the bottom or the left end, and 1 the top or the right. What is set is set again in
  /// this frame's layout step, so it holds for rows that have only just been added.
  float VerticalPosition() const { return PositionAlong(_y); }
  float HorizontalPosition() const { return PositionAlong(_x); }
  void SetVerticalPosition(float position) { Request(_y, position); }
  void SetHorizontalPosition(float position) { Request(_x, position); }
  void ScrollToTop() { SetVerticalPosition(1); }
  /// Brings `item`, which lies within the content, as near to the middle as the ends allow.
  void ScrollTo(Node& item);

  void StopMovement() { _x.motion.velocity = _y.motion.velocity = 0; }
  bool IsDragging() const { return _dragging; }

  void Restyle(Appearance& look) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void Bind(Binder& bind) override;
  void OnDeactivate() override;
  void OnLayout() override;

 private:
  struct Axis {
    float Vec2::* part;
    ScrollAxis motion;
    std::optional<float> request;
  };

  bool IsFree(const Axis& axis) const { return &axis == &_x ? horizontal : vertical; }
  ScrollAxis Measured(const Axis& axis) const;
  float PositionAlong(const Axis& axis) const;
  void Request(Axis& axis, float position);
  void Settle(Axis& axis);
  void Centre(const Node& item);
  Vec2 InViewport(Vec2 canvasPoint) const;

  Ref<Node> _content;
  Axis _x{&Vec2::x};
  Axis _y{&Vec2::y};
  bool _inertia = true;
  bool _wheel = true;
  Ref<Node> _wantedItem;

  bool _dragging = false;
  /// From the pointer to the content's position, when the drag began.
  Vec2 _grip;
  Vec2 _lastPosition;
};

}  // namespace roost
