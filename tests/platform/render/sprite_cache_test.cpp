#include "platform/render/sdl/sprite_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/render/picture.h"

namespace roost {
namespace {

constexpr Vec2 kCanvas{1080, 1920};

TEST(SpriteCache, AnArtworkShownAtSeveralSizesInAFrameIsRecalledAtEachInTheNext) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  ASSERT_TRUE(surface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  ASSERT_TRUE(renderer);
  // Each size asks for a level of its own, as birds of one kind on branches of several sizes do.
  DrawList list;
  const Picture bird = Picture::Load("birds/red#body");
  for (const float side : {90.F, 300.F, 900.F}) list.AddPicture({}, bird, {{}, {side, side}});

  SpriteCache cache(renderer.get(), true);
  bool found = false;
  for (int frame = 0; frame < 100 && !found; ++frame) {
    cache.BeginFrame(kCanvas, 0.5F);
    cache.Collect(std::chrono::seconds(5));
    found = true;
    for (const DrawItem& item : list.Items()) found = cache.Find(item) && found;
  }
  ASSERT_TRUE(found);

  cache.BeginFrame(kCanvas, 0.5F);
  for (const DrawItem& item : list.Items()) {
    const Sprite* recalled = cache.Recall(item);
    ASSERT_NE(recalled, nullptr) << item.scale;
    EXPECT_EQ(recalled, cache.Find(item));
  }
}

}  // namespace
}  // namespace roost
