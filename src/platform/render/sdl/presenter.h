#pragma once

#include <SDL.h>

#include <span>

namespace roost {

/// Puts a finished frame on the screen, and knows what the buffer that the next frame is drawn
/// into still holds. Where it holds an earlier frame, the next one need only draw what changed
/// since then, and where the screen can take a part of a frame, only that part is shown.
class Presenter {
 public:
  /// An offscreen window is never shown, so its one buffer always holds the last frame.
  Presenter(SDL_Renderer* renderer, bool offscreen);

  /// How many frames ago the buffer that will be drawn into was shown: 1 for the last one. 0 when
  /// what it holds is unknown, and the next frame must fill all of it.
  int BufferAge() const { return _age; }

  /// Shows what has been drawn. When `whole` is false only `changed` differs from the frame before,
  /// in pixels from the upper left, and a screen that can take a part is given only those. False
  /// when the screen may not show all of the frame, which must then be drawn again, whole.
  bool Present(std::span<const SDL_Rect> changed, bool whole);

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);
  using GlxQueryDrawable = void (*)(void* display, unsigned long drawable, int attribute,
                                    unsigned int* value);
  using EglQuerySurface = unsigned (*)(void* display, void* surface, int attribute, int* value);

  /// Looks for what the context that SDL made current offers.
  void FindGlx();
  void FindEgl();

  SDL_Renderer* _renderer;
  bool _shownNever = false;
  void* _display = nullptr;
  unsigned long _drawable = 0;
  void* _surface = nullptr;
  /// Copies a part of the drawing buffer to the screen, leaving the buffer as it was.
  CopySubBuffer _copySubBuffer = nullptr;
  /// Tell how old the drawing buffer is after a swap.
  GlxQueryDrawable _glxQueryDrawable = nullptr;
  EglQuerySurface _eglQuerySurface = nullptr;
  int _age = 0;
  /// The size of the frame that was swapped last, in pixels, and how many frames of that size were
  /// swapped: the copy is only given frames of a size that the buffer has taken.
  int _swappedWidth = 0;
  int _swappedHeight = 0;
  int _swapsAtSize = 0;
};

}  // namespace roost
