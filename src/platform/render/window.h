#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/device.h"
#include "platform/core/geometry.h"
#include "platform/render/draw_list.h"

namespace roost {

/// The canvas for a window of so many pixels: 1080 x 1920, extended as far as 9:21 in a tall window
/// and 3:4 in a wide one. Beyond that the window shows bars.
Vec2 CanvasSizeFor(Vec2 pixels);

struct WindowOptions {
  std::string title;
  /// Zero chooses a portrait window that fits the desktop.
  Vec2 size;
  /// Needs no display, and draws every frame in full detail however long that takes, so that the
  /// same list always gives the same pixels.
  bool offscreen = false;
  Picture icon;
};

/// Something the player or the desktop did to the window.
struct WindowEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Text,
    Backspace,
    Enter,
    Escape,
    Hidden,
    Shown,
    Close
  };

  Kind kind;
  /// Where the pointer is, on the canvas.
  Vec2 position;
  /// Notches, away from the player.
  float wheel = 0;
  std::string text;
};

/// What the last frame cost.
struct RenderCounters {
  int batches = 0;
  int triangles = 0;
  /// Bitmaps made since the window opened.
  int rasterised = 0;
  /// Pictures left out of the frame because they had not arrived.
  int missing = 0;
  std::size_t textureBytes = 0;
  /// Of those, the backdrops' pages, and what pictures take of all pages.
  std::size_t backdropBytes = 0;
  std::size_t takenBytes = 0;
};

/// The game's one window, real or offscreen: it shows draw lists and reports input.
class Window {
 public:
  /// Throws `FatalError` when there is no display, or nothing to draw with.
  explicit Window(const WindowOptions& options);
  ~Window();

  Vec2 CanvasSize() const;
  /// Its real pixels and the density of the display that it is on; a display that does not say
  /// counts as of the base density.
  Device::ScreenMetrics Screen() const;

  /// Shows `list`. What the window already shows is not drawn again, and while most of a new
  /// screen's pictures are being made a real window goes on showing the last frame.
  void Draw(const DrawList& list);
  /// Has the pictures of `list` made ahead, drawing nothing, so that a screen on its way finds
  /// them.
  void Prefetch(const DrawList& list);
  /// Forgets what the window shows, so that the next list is drawn in full.
  void Invalidate();

  /// Saves what an offscreen window last drew. Throws `std::runtime_error` when it cannot.
  void SavePng(const std::string& path);
  /// What an offscreen window last drew, at a point of the canvas.
  Color ColorAt(Vec2 point);

  /// What has happened since the last call.
  std::vector<WindowEvent> TakeEvents();

  /// Those of the open window; all zero without one.
  static RenderCounters Counters();

 private:
  struct Backend;
  std::unique_ptr<Backend> _backend;
};

/// The memory that this process holds, in bytes.
std::size_t ResidentMemory();

}  // namespace roost
