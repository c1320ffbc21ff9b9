/*
 * Opens a window with SDL, puts a renderer and a presenter on it, and carries draw lists one way
 * and input the other. Draw passes the list to the renderer and presents only what it reports as
 * drawn, while file-wide counters keep the cost of the latest frame. Three scales meet here:
 * canvas units, the renderer's output pixels and the window's own units, and Viewport maps between
 * them. The icon is rasterised on another thread and put on the window by TakeEvents, which
 * therefore has to be called regularly.
 */
#include "platform/render/window.h"

#include <cairo.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "platform/core/fault.h"
#include "platform/core/frame_workers.h"
#include "platform/render/sdl/events.h"
#include "platform/render/sdl/presenter.h"
#include "platform/render/sdl/renderer.h"

namespace roost {
namespace {

constexpr Vec2 kCanvas{1080, 1920};
// 1080 * 21 / 9 = 2520 units high, at a width of 1080.
constexpr float kTallestCanvas = kCanvas.x * 21 / 9;
// 1920 * 3 / 4 = 1440 units wide, at a height of 1920.
constexpr float kWidestCanvas = kCanvas.y * 3 / 4;
constexpr float kShareOfDesktop = 0.9F;
constexpr SDL_Point kSmallestWindow{180, 320};
constexpr float kIconPixels = 128;

// Kept outside the window so that the static Window::Counters can answer without one.
RenderCounters counters;

// Call it straight after the SDL call that failed, since another failure would replace SDL's
// message.
[[noreturn]] void Fail(const std::string& problem) {
  throw FatalError(problem + " (" + SDL_GetError() + ")");
}

/// SDL's video, for as long as it lives.
struct Video {
  // The hints come before SDL_InitSubSystem, which picks the video driver by them.
  explicit Video(bool offscreen) {
    if (offscreen) {
      // At this priority the hint beats an SDL_VIDEODRIVER set in the environment; the default
      // priority used below gives way to one.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      // Left to itself, SDL would fall back on a window that nobody can see.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Fail("There is no display to open a window on: start the game from a desktop");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
  Vec2 size = options.size;
  if (size == Vec2{}) {
    SDL_Rect desktop;
    // Usable bounds leave out panels and docks. On a usable desktop of 1920 x 960 the height
    // decides: 960 / 1920 = 0.5, times 0.9, gives a window of about 486 x 864.
    const bool known = !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    size = known
               ? kCanvas * kShareOfDesktop * std::min(desktop.w / kCanvas.x, desktop.h / kCanvas.y)
               : kCanvas;
  }
  // With ALLOW_HIGHDPI the output can have more pixels than the window has units, so the two sizes
  // must not be swapped for one another.
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("The window cannot be opened");
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, bool offscreen) {
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1, SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) Fail("The game needs OpenGL, and found none");
  return renderer;
}

// The surface borrows the bitmap's pixels. SDL copies them for the icon, so both may go when this
// returns.
void SetIcon(SDL_Window* window, Bitmap bitmap) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(std::uint32_t),
      SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Vec2 CanvasSizeFor(Vec2 pixels) {
  // Keeps a side of zero out of the divisions below.
  if (pixels.x <= 0 || pixels.y <= 0) return kCanvas;
  // Each side is worked out from the other at the window's proportions, then clamped. 1080 x 2400
  // pixels give 864 and 2400, so 1080 x 2400; 1600 x 1000 give 3072 and 675, so 1440 x 1920.
  return {std::clamp(kCanvas.y * pixels.x / pixels.y, kCanvas.x, kWidestCanvas),
          std::clamp(kCanvas.x * pixels.y / pixels.x, kCanvas.y, kTallestCanvas)};
}

// The order of the members matters: each SDL object needs the ones declared before it, and
// destruction runs backwards, ending SDL's video after the renderer and window are gone. The
// icon's future goes after them and waits for a task still running.
struct Window::Backend {
  explicit Backend(const WindowOptions& options)
      : offscreen(options.offscreen),
        video(offscreen),
        window(OpenWindow(options), SDL_DestroyWindow),
        device(OpenRenderer(window.get(), offscreen), SDL_DestroyRenderer),
        renderer(device.get(), offscreen),
        presenter(device.get(), offscreen) {}

  // At least 1 x 1, even if SDL cannot tell the size, so that callers may divide by either side.
  Vec2 Pixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
  }

  // Rows are packed without padding, so pixel (x, y) of the part is at y * part.w + x.
  std::vector<std::uint32_t> Read(const SDL_Rect& part) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(part.w) * part.h);
    if (SDL_RenderReadPixels(device.get(), &part, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             part.w * sizeof(std::uint32_t)) != 0) {
      throw std::runtime_error(std::string("The frame cannot be read: ") + SDL_GetError());
    }
    return pixels;
  }

  bool offscreen;
  /// Made beside the first frame, which has no need of it.
  std::future<Bitmap> icon;
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device;
  Renderer renderer;
  Presenter presenter;
};

Window::Window(const WindowOptions& options) : _backend(std::make_unique<Backend>(options)) {
  if (options.icon) {
    // The task holds its own copy of the picture, as `options` may be gone before it runs.
    _backend->icon = std::async(std::launch::async, [icon = options.icon] {
      // A picture 512 wide is scaled by 128 / 512 = 0.25.
      return icon.GetArtwork()->Rasterise(kIconPixels / icon.Size().x);
    });
  }
}

Window::~Window() { counters = {}; }

Vec2 Window::CanvasSize() const { return CanvasSizeFor(_backend->Pixels()); }

Device::ScreenMetrics Window::Screen() const {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(_backend->window.get());
  // Written as !(dpi > 0) so that a NaN falls back too.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) {
    dpi = Device::kBaseDpi;
  }
  return {.pixels = _backend->Pixels(), .dpi = dpi};
}

void Window::Draw(const DrawList& list) {
  Renderer& renderer = _backend->renderer;
  const bool drawn =
      renderer.Draw(list, Viewport(_backend->Pixels()), _backend->presenter.BufferAge());
  counters = renderer.Counters();
  // Nothing more of the frame is shared out.
  FrameWorkers::Rest();
  // After a failed present the window does not show what the renderer has drawn, so the next frame
  // must not build on it.
  if (drawn && !_backend->presenter.Present(renderer.Changed(), renderer.ChangedWhole())) {
    renderer.Invalidate();
  }
}

void Window::Prefetch(const DrawList& list) { _backend->renderer.Prefetch(list); }

void Window::Invalidate() { _backend->renderer.Invalidate(); }

void Window::SavePng(const std::string& path) {
  const Vec2 size = _backend->Pixels();
  const SDL_Rect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  std::vector<std::uint32_t> pixels = _backend->Read(whole);
  // RGB24 ignores the top byte of each pixel, so alpha does not reach the file. The surface
  // borrows `pixels`, which must outlive it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, whole.w, whole.h,
      whole.w * sizeof(std::uint32_t));
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("Cannot write " + path);
}

// The point is mapped to output pixels and its fractions cut off, so it must lie within the
// output.
Color Window::ColorAt(Vec2 point) {
  const Vec2 pixel = Viewport(_backend->Pixels()).toPixels.Apply(point);
  return Color::FromRgb(
      _backend->Read({static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1}).front());
}

std::vector<WindowEvent> Window::TakeEvents() {
  std::future<Bitmap>& icon = _backend->icon;
  // The zero wait never holds up a frame. Once get() has taken the bitmap the future is no longer
  // valid, so the icon is set once.
  if (icon.valid() && icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // get() rethrows whatever the rasterising threw, hence inside Guarded.
    Guarded([&] { SetIcon(_backend->window.get(), icon.get()); });
  }
  // Pumped before the size is read, so that a resize already waiting is reflected in the mapping
  // below.
  SDL_PumpEvents();
  int width = 0, height = 0;
  // SDL reports the pointer in window units, so the mapping starts from the window's size and not
  // from Pixels().
  SDL_GetWindowSize(_backend->window.get(), &width, &height);
  const Affine toCanvas = Viewport(Vec2(width, height)).toPixels.Inverse();

  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      _backend->renderer.Invalidate();
    }
    if (auto translated = Translate(event, toCanvas)) events.push_back(std::move(*translated));
  }
  return events;
}

RenderCounters Window::Counters() { return counters; }

// The first two numbers of statm are total and resident pages: 5000 resident pages of 4096 bytes
// make 20,480,000. If the file cannot be read, the result is 0.
std::size_t ResidentMemory() {
  std::size_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace roost
