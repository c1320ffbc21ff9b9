#pragma once

#include <string>

#include "platform/scene/draw_order.h"

namespace roost {

/// In canvas units.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last event.
  Vec2 delta;
};

/// For a component that answers presses. A press goes to the nearest node, from the one hit
/// upwards, that has such components, and to all of them.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  /// When one handler of the node refuses, the press is swallowed.
  virtual bool AcceptsPointer() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The pointer left the node while pressed.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// While the pointer is down, it came onto this node, wherever the press began. A pointer that
  /// is not pressed enters nothing.
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// While the pointer is down, it went off this node, wherever the press began.
  virtual void OnPointerLeave(const PointerEvent&) {}
  /// The press is over: released anywhere, or taken over by a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// For a component that answers drags and the wheel, which find their node in the same way.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Positive when the wheel is rolled away from the player.
  virtual void OnWheel(float /*notches*/) {}
};

enum class Key { Backspace, Enter, Escape };

/// The one pointer, mouse or finger, and the keyboard.
namespace Input {

// The window or the driver reports; the next frame acts on it. Points are on the canvas.
void Press(Vec2 point);
void Move(Vec2 point);
void Release(Vec2 point);
void Wheel(Vec2 point, float notches);
void Type(std::string text);
void PressKey(Key key);

Vec2 Position();
bool IsDown();
// What happened in this frame.
bool WentDown();
bool WentUp();
bool WentDown(Key key);

Event<const std::string&>& OnTyped();
Event<Key>& OnKey();

/// The node whose pointer handlers a press at `point` would reach, or null.
Node* TargetAt(const DrawOrder& order, Vec2 point);

/// The engine's step.
void Dispatch();

}  // namespace Input
}  // namespace roost
