#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace roost {

/// The size for which layouts are made. A taller or wider window extends it.
inline constexpr Vec2 kReferenceCanvas{1080, 1920};

/// The root of the scene's tree, as large as the canvas. Beneath it lie the loaded screens and the
/// nodes that outlive them.
class Stage {
 public:
  static Node& Root();
  /// The parent of everything that outlives screens.
  static Node& Persistent();

  /// The "screen size" of game code, whatever the window's.
  static Vec2 CanvasSize();
  static void SetCanvasSize(Vec2 size);
  /// The part of the canvas that no cut-out or system bar covers: in a window, all of it.
  static Rect SafeRect() { return {{}, CanvasSize()}; }

  // The engine's steps of a frame.
  static void RunFirstActive();
  static void RunFrame();
  static void RunLayout();
  static void FreeDestroyed();

 private:
  friend class Component;
  friend class Node;

  static void StartSoon(Component& component);
  /// Calls `OnFrame` of `component`, which has started, again from the next frame.
  static void FrameAgain(Component& component);
  static void FreeAtEndOfFrame(std::unique_ptr<Node> node);
};

}  // namespace roost
