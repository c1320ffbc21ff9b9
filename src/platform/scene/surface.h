#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace roost {

/// The bands of the draw order, lowest first.
enum class Layer {
  Screen,
  Popup,
  /// The balance bars, while a popup needs them in view.
  Raised,
  /// Toasts and the input blocker.
  Toast,
  AdMask,
  Spinner,
  Fade,
  /// What an outside service shows: an ad, the store's sheet.
  System,
  /// Tap effects. Nothing here is ever hit.
  Effects,
};

/// What a node inherits from its ancestors on how it is drawn and hit.
struct Appearance {
  /// The node's own rectangle, which `draw.transform` puts on the canvas.
  Rect rect;
  DrawState draw;
  Layer layer = Layer::Screen;
  /// The place of the node's screen in the stack.
  int screen = 0;
  int order = 0;
  /// When false, nothing is drawn or hit.
  bool present = true;
  /// When false, taps pass through.
  bool blocksTaps = true;
  /// When false, taps are swallowed.
  bool interactable = true;
  /// Beyond the clip, where a list's next rows wait: their pictures and labels are made ahead, so
  /// that a row comes into view whole. Empty outside a list.
  Rect ahead;
};

/// A component that has a place in the draw order: it is drawn, or hit, or both.
class Surface : public Component {
 public:
  Surface* AsSurface() final { return this; }

  /// Work that drawing needs, done while the stage is walked, on any thread: it may read what it
  /// likes, and change only what belongs to this surface.
  virtual void Prepare() {}
  /// `rect` is the node's rectangle in its local space. It runs on any thread, beside the drawing
  /// of other surfaces, so it may read what it likes and change only what belongs to this surface,
  /// unless `DrawsOnAnyThread` says otherwise.
  virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/, Rect /*rect*/) {}
  /// False where `Draw` needs the game's thread, as shaping text does.
  virtual bool DrawsOnAnyThread() const { return true; }
  /// Whether a tap at `point`, in local space, ends here.
  virtual bool IsHit(Vec2 point, Rect rect) const { return rect.Contains(point); }
};

}  // namespace roost
