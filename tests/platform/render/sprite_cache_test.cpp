#include "platform/render/sdl/sprite_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/render/picture.h"

namespace roost {
namespace {

constexpr Vec2 kCanvas{1080, 1920};
constexpr float kPixelsPerUnit = 0.5F;

/// A renderer that draws into memory, at half the canvas's size.
class SoftwareRenderer {
 public:
  SoftwareRenderer()
      : _surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888),
                 SDL_FreeSurface),
        _renderer(_surface ? SDL_CreateSoftwareRenderer(_surface.get()) : nullptr,
                  SDL_DestroyRenderer) {}

  SDL_Renderer* Get() const { return _renderer.get(); }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _surface;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
};

TEST(SpriteCache, AnArtworkShownAtSeveralSizesInAFrameIsRecalledAtEachInTheNext) {
  const SoftwareRenderer renderer;
  ASSERT_TRUE(renderer.Get());
  // Each size asks for a level of its own, as birds of one kind on branches of several sizes do.
  DrawList list;
  const Picture bird = Picture::Load("birds/red#body");
  for (const float side : {90.F, 300.F, 900.F}) list.AddPicture({}, bird, {{}, {side, side}});

  SpriteCache cache(renderer.Get(), true);
  bool found = false;
  for (int frame = 0; frame < 100 && !found; ++frame) {
    cache.BeginFrame(kCanvas, kPixelsPerUnit);
    cache.Collect(std::chrono::seconds(5));
    found = true;
    for (const DrawItem& item : list.Items()) found = cache.Find(item) && found;
  }
  ASSERT_TRUE(found);

  cache.BeginFrame(kCanvas, kPixelsPerUnit);
  for (const DrawItem& item : list.Items()) {
    const Sprite* recalled = cache.Recall(item);
    ASSERT_NE(recalled, nullptr) << item.scale;
    EXPECT_EQ(recalled, cache.Find(item));
  }
}

/// Draws a screen's backdrop, a picture reaching beyond the canvas, in frames until it is there, as
/// the renderer marks it: a backdrop. Then one frame more, so that the cache may free what the
/// frame before drew no longer.
void ShowBackdrop(SpriteCache& cache, const std::string& name) {
  DrawList list;
  list.AddPicture({}, Picture::Load(name), {{-180, -300}, {1260, 2220}});
  const Sprite* sprite = nullptr;
  for (int frame = 0; frame < 100 && !sprite; ++frame) {
    cache.BeginFrame(kCanvas, kPixelsPerUnit);
    cache.Collect(std::chrono::seconds(5));
    sprite = cache.Find(list.Items()[0]);
  }
  ASSERT_TRUE(sprite && sprite->page) << name;
  sprite->page->backdrop = true;
  cache.BeginFrame(kCanvas, kPixelsPerUnit);
  ASSERT_EQ(cache.Find(list.Items()[0]), sprite) << name;
}

TEST(SpriteCache, AVisitToScreensShownOnceLeavesTheBackdropThatThePlayerComesBackTo) {
  const SoftwareRenderer renderer;
  ASSERT_TRUE(renderer.Get());
  SpriteCache cache(renderer.Get(), true);
  const auto canvases = [](float count) {
    return static_cast<std::size_t>(count * kCanvas.x * kCanvas.y * kPixelsPerUnit *
                                    kPixelsPerUnit * sizeof(std::uint32_t));
  };
  // The home screen's, drawn on two occasions, with a frame between them that did not draw it.
  ShowBackdrop(cache, "backgrounds/level_light");
  cache.BeginFrame(kCanvas, kPixelsPerUnit);
  ShowBackdrop(cache, "backgrounds/level_light");
  const std::size_t home = cache.BackdropBytes();
  // Each about a canvas of pixels: four fill the budget, so some must go.
  for (const char* const once :
       {"backgrounds/level_autumn", "backgrounds/level_dark", "backgrounds/level_dusk",
        "backgrounds/loading_1", "backgrounds/loading_2", "backgrounds/loading_3"}) {
    ShowBackdrop(cache, once);
    EXPECT_LE(cache.BackdropBytes(), canvases(4) + home) << once;
  }
  const int rasterised = cache.Rasterised();
  ShowBackdrop(cache, "backgrounds/level_light");
  EXPECT_EQ(cache.Rasterised(), rasterised) << "the home screen's backdrop was made again";
  // What the screens shown once left goes as soon as no frame draws it.
  EXPECT_LE(cache.BackdropBytes(), canvases(4));
}

}  // namespace
}  // namespace roost
