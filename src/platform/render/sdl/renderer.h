#pragma once

#include "platform/render/polygon.h"
#include "platform/render/sdl/sprite_cache.h"
#include "platform/render/window.h"

namespace roost {

/// Where the canvas lies in a window.
struct Viewport {
  explicit Viewport(Vec2 windowPixels);

  Vec2 canvasSize;
  float pixelsPerUnit;
  /// Pixels count from the window's upper left corner.
  Affine toPixels;
  bool hasBars;
};

/// Turns a draw list into as few batches of triangles as it can. Clipping is done here, by cutting
/// the shapes, so that a mask splits no batch.
class Renderer {
 public:
  /// An `exact` renderer waits for every picture. Another leaves out, for a frame or two, those
  /// that are slow to arrive.
  Renderer(SDL_Renderer* renderer, bool exact)
      : _renderer(renderer), _cache(renderer, exact), _exact(exact) {}

  RenderCounters Draw(const DrawList& list, const Viewport& viewport);

 private:
  /// What is left of an item on the canvas.
  struct Piece {
    const DrawItem* item;
    const Sprite* sprite;
    Polygon outline;
    /// Nothing shows through it.
    bool solid;
  };

  /// Fills `_pieces`. Returns the share of the canvas taken by pictures that have not arrived.
  float Gather(const DrawList& list, const Rect& canvas);
  void Append(const Piece& piece, const Affine& toPixels);
  void Flush();

  SDL_Renderer* _renderer;
  SpriteCache _cache;
  bool _exact;
  std::vector<Piece> _pieces;
  bool _covered = false;
  SDL_Texture* _texture = nullptr;
  bool _blending = true;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  RenderCounters _counters;
};

}  // namespace roost
