#pragma once

#include <SDL.h>

#include <list>
#include <memory>

#include "platform/render/raster/raster_pool.h"

namespace roost {

/// Premultiplied alpha. A vertex with an alpha of 0 adds its light, so glows share a batch too.
SDL_BlendMode PremultipliedBlend();

/// One texture, holding one large bitmap or many small ones packed from the top down.
struct Page {
  /// A run of columns and the first row below all that they hold.
  struct Span {
    int left;
    int width;
    int top;
  };

  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  int width = 0;
  int height = 0;
  /// The columns from left to right, once it is shared.
  std::vector<Span> skyline;
  /// Of its pixels, those that bitmaps took.
  std::size_t taken = 0;
  bool shared = false;
  /// It has filled most of the canvas: a screen's backdrop, which that screen will want again.
  bool backdrop = false;
  /// The frame that last drew from it.
  std::int64_t lastUsed = 0;
  /// The stretches of frames that drew from it, each after at least one that did not: a screen
  /// that the player comes back to draws its backdrop on many, one visited once on one.
  int occasions = 0;

  void Use(std::int64_t frame) {
    if (occasions == 0 || lastUsed + 1 < frame) ++occasions;
    lastUsed = frame;
  }
};

/// A raster's place on its page. One without ink has no page.
struct Sprite {
  Page* page = nullptr;
  /// In the artwork's units.
  Rect area;
  Affine toTexture;
  bool opaque = false;
};

/// The textures. Small bitmaps share pages, so that a whole flock is drawn in a few batches.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer* renderer) : _renderer(renderer) {}

  Sprite Add(const Raster& raster, std::int64_t frame);

  const std::list<Page>& Pages() const { return _pages; }
  void Remove(const Page* page);

  /// Of the backdrops, or of the other pages.
  std::size_t Bytes(bool backdrop) const;
  std::size_t Bytes() const { return Bytes(false) + Bytes(true); }
  /// Of all pages, what their bitmaps take: the rest is room that nothing uses yet.
  std::size_t TakenBytes() const;

 private:
  Page* AddPage(int width, int height);

  SDL_Renderer* _renderer;
  std::list<Page> _pages;
};

}  // namespace roost
