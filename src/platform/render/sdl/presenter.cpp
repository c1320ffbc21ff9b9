#include "platform/render/sdl/presenter.h"

#include <cstring>
#include <string_view>

namespace roost {
namespace {

/// The names that GLX and EGL give the age of a back buffer, and what else is asked of EGL.
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr int kEglBufferAge = 0x313D;
constexpr int kEglDraw = 0x3059;
constexpr int kEglExtensions = 0x3055;

/// How many swaps at a window's size its buffer takes to have that size.
constexpr int kSwapsToTakeASize = 2;

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Offers(const char* extensions, const char* name) {
  const std::size_t length = std::strlen(name);
  for (const char* at = extensions; (at = std::strstr(at, name)); at += length) {
    const bool starts = at == extensions || at[-1] == ' ';
    if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

}  // namespace

Presenter::Presenter(SDL_Renderer* renderer, bool offscreen) : _renderer(renderer) {
  const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL's offscreen windows draw into a buffer that is never swapped.
  _shownNever = offscreen || video == "offscreen";
  if (_shownNever) {
    _age = 1;
  } else if (video == "x11" && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    FindGlx();
  } else if (video == "wayland" || video == "kmsdrm" || video == "x11") {
    FindEgl();
  }
}

void Presenter::FindGlx() {
  const auto currentDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
  const auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
  const auto queryExtensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
  if (!currentDisplay || !currentDrawable || !queryExtensions) return;
  _display = currentDisplay();
  _drawable = currentDrawable();
  if (!_display || !_drawable) return;
  const char* extensions = queryExtensions(_display, 0);
  if (!extensions) return;
  // A swap that says what the next buffer holds keeps the driver's own pacing; else a copy of a
  // part, which leaves the buffer as it was.
  if (Offers(extensions, "GLX_EXT_buffer_age")) {
    _glxQueryDrawable = Find<GlxQueryDrawable>("glXQueryDrawable");
  } else if (Offers(extensions, "GLX_MESA_copy_sub_buffer")) {
    _copySubBuffer = Find<CopySubBuffer>("glXCopySubBufferMESA");
  }
}

void Presenter::FindEgl() {
  const auto currentDisplay = Find<void* (*)()>("eglGetCurrentDisplay");
  const auto currentSurface = Find<void* (*)(int)>("eglGetCurrentSurface");
  const auto queryString = Find<const char* (*)(void*, int)>("eglQueryString");
  if (!currentDisplay || !currentSurface || !queryString) return;
  _display = currentDisplay();
  _surface = currentSurface(kEglDraw);
  if (!_display || !_surface) return;
  const char* extensions = queryString(_display, kEglExtensions);
  if (extensions && Offers(extensions, "EGL_EXT_buffer_age")) {
    _eglQuerySurface = Find<EglQuerySurface>("eglQuerySurface");
  }
}

bool Presenter::Present(std::span<const SDL_Rect> changed, bool whole) {
  if (_shownNever) {
    SDL_RenderFlush(_renderer);
    return true;
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  // The copy reads a buffer of the size that the swaps found, and the display refuses a part
  // beyond it. A buffer only takes a new window size over the first two swaps at it. So the first
  // two frames, and the first two at a new size, are swapped, and the next one is drawn whole.
  const bool resized = width != _swappedWidth || height != _swappedHeight;
  if (_copySubBuffer && (resized || _swapsAtSize < kSwapsToTakeASize)) {
    SDL_RenderPresent(_renderer);
    _swapsAtSize = resized ? 1 : _swapsAtSize + 1;
    _swappedWidth = width;
    _swappedHeight = height;
    _age = 0;
    return false;
  }
  if (_copySubBuffer) {
    SDL_RenderFlush(_renderer);
    const SDL_Rect all{0, 0, width, height};
    for (const SDL_Rect& part : whole ? std::span<const SDL_Rect>(&all, 1) : changed) {
      // A part may reach beyond the window, which the copy refuses. The screen counts rows from
      // the bottom.
      SDL_Rect inside;
      if (!SDL_IntersectRect(&part, &all, &inside)) continue;
      _copySubBuffer(_display, _drawable, inside.x, height - inside.y - inside.h, inside.w,
                     inside.h);
    }
    _age = 1;
    return true;
  }
  SDL_RenderPresent(_renderer);
  _age = 0;
  if (_glxQueryDrawable) {
    unsigned int age = 0;
    _glxQueryDrawable(_display, _drawable, kGlxBackBufferAge, &age);
    _age = static_cast<int>(age);
  } else if (_eglQuerySurface) {
    int age = 0;
    if (_eglQuerySurface(_display, _surface, kEglBufferAge, &age)) _age = age;
  }
  return true;
}

}  // namespace roost
