#include "platform/render/sdl/atlas.h"

#include <optional>

#include "platform/core/log.h"
#include "platform/render/draw_list.h"

namespace roost {
namespace {

/// Large enough for a whole board's birds, branches and glyphs, which then take few batches. Like
/// the page of a picture of its own, it is no power of two: the OpenGL driver prepares its shaders
/// apart for those, and the first frame would wait for both kinds.
constexpr int kPageSize = 2032;
constexpr int kLargestShared = 400;

/// Lays the bitmap where its bottom row comes highest, so that the page fills from the top down
/// and little room is left beneath what it holds, whatever the mix of sizes.
std::optional<SDL_Rect> TakeRoom(Page& page, int width, int height) {
  std::vector<Page::Span>& skyline = page.skyline;
  if (skyline.empty()) skyline.push_back({0, page.width, 0});
  std::optional<SDL_Rect> best;
  for (std::size_t i = 0; i < skyline.size() && skyline[i].left + width <= page.width; ++i) {
    const int left = skyline[i].left;
    int top = 0;
    for (std::size_t j = i; j < skyline.size() && skyline[j].left < left + width; ++j) {
      top = std::max(top, skyline[j].top);
    }
    if (top + height <= page.height && (!best || top + height < best->y + best->h)) {
      best = SDL_Rect{left, top, width, height};
    }
  }
  if (!best) return std::nullopt;

  const int right = best->x + width;
  std::vector<Page::Span> raised;
  const auto add = [&](Page::Span span) {
    if (span.width <= 0) return;
    if (!raised.empty() && raised.back().top == span.top) {
      raised.back().width += span.width;
    } else {
      raised.push_back(span);
    }
  };
  for (const Page::Span& span : skyline) {
    if (span.left < best->x)
      add({span.left, std::min(span.left + span.width, best->x) - span.left, span.top});
  }
  add({best->x, width, best->y + height});
  for (const Page::Span& span : skyline) {
    const int end = span.left + span.width;
    if (end > right) add({std::max(span.left, right), end - std::max(span.left, right), span.top});
  }
  skyline = std::move(raised);
  return best;
}

}  // namespace

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Page* Atlas::AddPage(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Log::Error(std::string("A picture found no room: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return &_pages.emplace_back(Page{{texture, SDL_DestroyTexture}, width, height});
}

Sprite Atlas::Add(const Raster& raster, std::int64_t frame) {
  const Bitmap& bitmap = raster.bitmap;
  if (bitmap.pixels.empty()) return {};
  const bool small = std::max(bitmap.width, bitmap.height) <= kLargestShared;

  Page* page = nullptr;
  std::optional<SDL_Rect> room;
  // The newest first: what appears together is mostly drawn together.
  for (auto it = _pages.rbegin(); small && !room && it != _pages.rend(); ++it) {
    page = &*it;
    if (page->shared) room = TakeRoom(*page, bitmap.width, bitmap.height);
  }
  if (!room) {
    page = small ? AddPage(kPageSize, kPageSize) : AddPage(bitmap.width, bitmap.height);
    if (!page) return {};
    page->shared = small;
    room = small ? TakeRoom(*page, bitmap.width, bitmap.height)
                 : SDL_Rect{0, 0, bitmap.width, bitmap.height};
  }
  page->taken += static_cast<std::size_t>(room->w) * room->h;
  SDL_UpdateTexture(page->texture.get(), &*room, bitmap.pixels.data(),
                    bitmap.width * sizeof(std::uint32_t));
  page->lastUsed = frame;

  const Vec2 texel{1.F / page->width, 1.F / page->height};
  const Vec2 lowerLeft(room->x + Raster::kFrame, room->y + room->h - Raster::kFrame);
  const Vec2 upperRight(room->x + room->w - Raster::kFrame, room->y + Raster::kFrame);
  return {page, bitmap.area, Stretching(bitmap.area, {lowerLeft * texel, upperRight * texel}),
          raster.opaque};
}

void Atlas::Remove(const Page* page) {
  _pages.remove_if([page](const Page& it) { return &it == page; });
}

std::size_t Atlas::Bytes(bool backdrop) const {
  std::size_t bytes = 0;
  for (const Page& page : _pages) {
    if (page.backdrop == backdrop) bytes += sizeof(std::uint32_t) * page.width * page.height;
  }
  return bytes;
}

std::size_t Atlas::TakenBytes() const {
  std::size_t bytes = 0;
  for (const Page& page : _pages) bytes += sizeof(std::uint32_t) * page.taken;
  return bytes;
}

}  // namespace roost
