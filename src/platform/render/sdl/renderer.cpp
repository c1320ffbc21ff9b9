#include "platform/render/sdl/renderer.h"

namespace roost {
namespace {

using namespace std::chrono_literals;

constexpr auto kShortWait = 12ms;
constexpr auto kLongWait = 10min;
/// With more of the canvas than this missing, a late frame looks better than an unfinished one.
constexpr float kTolerableGap = 0.6F;
constexpr float kWholeCanvas = 0.9999F;
/// A solid piece of this share of the canvas repays a batch of its own, drawn without blending.
constexpr float kLargePiece = 0.05F;
/// Corners are rounded to a fraction of a pixel, so that neighbouring slices meet exactly.
constexpr float kSubpixels = 16;
constexpr SDL_Color kBarColor{16, 24, 44, 255};

float Snap(float pixels) { return std::floor(pixels * kSubpixels + 0.5F) / kSubpixels; }

SDL_Color VertexColor(const Paint& paint) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F);
  };
  const auto [r, g, b, a] = paint.tint;
  return {byte(r * a), byte(g * a), byte(b * a), byte(paint.blend == Blend::Add ? 0 : a)};
}

}  // namespace

Viewport::Viewport(Vec2 windowPixels) : canvasSize(CanvasSizeFor(windowPixels)) {
  pixelsPerUnit = std::min(windowPixels.x / canvasSize.x, windowPixels.y / canvasSize.y);
  const Vec2 bar = (windowPixels - canvasSize * pixelsPerUnit) / 2;
  toPixels = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, {bar.x, windowPixels.y - bar.y}};
  hasBars = std::max(bar.x, bar.y) > 0.25F;
}

RenderCounters Renderer::Draw(const DrawList& list, const Viewport& viewport) {
  const Rect canvas{{}, viewport.canvasSize};
  _cache.BeginFrame(viewport.canvasSize, viewport.pixelsPerUnit);
  const float gap = Gather(list, canvas);
  std::chrono::milliseconds patience = gap > 0 ? kShortWait : 0ms;
  if (_exact || gap > kTolerableGap) patience = kLongWait;
  if (_cache.Collect(patience)) Gather(list, canvas);

  _counters = {.rasterised = _cache.Rasterised(), .textureBytes = _cache.Bytes()};
  if (!_covered || viewport.hasBars) {
    SDL_SetRenderDrawColor(_renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(_renderer);
  }
  for (const Piece& piece : _pieces) Append(piece, viewport.toPixels);
  Flush();
  return _counters;
}

float Renderer::Gather(const DrawList& list, const Rect& canvas) {
  const float canvasArea = canvas.Width() * canvas.Height();
  float gap = 0;
  _pieces.clear();
  _covered = false;
  for (const DrawItem& item : list.Items()) {
    const Rect clip = item.clip.Intersection(canvas);
    Polygon outline(item.corners);
    const Rect reach = item.toCanvas.Bounds(outline.Bounds()).Intersection(clip);
    // What is scaled to nothing is about to appear, and so is worth rasterising.
    if (!(reach.Width() >= 0 && reach.Height() >= 0)) continue;

    const Sprite* sprite = item.art ? _cache.Find(item) : nullptr;
    if (item.art && !sprite) {
      gap = std::max(gap, reach.Width() * reach.Height() / canvasArea * item.paint.tint.a);
      continue;
    }
    if (reach.IsEmpty() || (sprite && !sprite->page)) continue;
    if (sprite) outline.Clip(sprite->area);
    outline.Transform(item.toCanvas);
    outline.Clip(clip);
    if (outline.count < 3) continue;

    const bool opaque =
        item.paint.tint.a >= 1 && item.paint.blend == Blend::Normal && (!sprite || sprite->opaque);
    const float share = opaque ? outline.Area() / canvasArea : 0;
    if (share >= kWholeCanvas) {
      _pieces.clear();
      _covered = true;
      gap = 0;
    }
    _pieces.push_back({&item, sprite, outline, share >= kLargePiece});
  }
  return gap;
}

void Renderer::Append(const Piece& piece, const Affine& toPixels) {
  SDL_Texture* texture = piece.sprite ? piece.sprite->page->texture.get() : nullptr;
  if (texture != _texture || piece.solid == _blending) Flush();
  _texture = texture;
  _blending = !piece.solid;

  const SDL_Color color = VertexColor(piece.item->paint);
  const Affine toTexture =
      piece.sprite ? piece.sprite->toTexture * piece.item->toCanvas.Inverse() : Affine{};
  const int first = static_cast<int>(_vertices.size());
  for (int i = 0; i < piece.outline.count; ++i) {
    const Vec2 position = toPixels.Apply(piece.outline.points[i]);
    const Vec2 texel = toTexture.Apply(piece.outline.points[i]);
    _vertices.push_back({{Snap(position.x), Snap(position.y)},
                         color,
                         {std::clamp(texel.x, 0.F, 1.F), std::clamp(texel.y, 0.F, 1.F)}});
    if (i >= 2) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  }
}

void Renderer::Flush() {
  if (_indices.empty()) return;
  const SDL_BlendMode mode = _blending ? PremultipliedBlend() : SDL_BLENDMODE_NONE;
  if (_texture) {
    SDL_SetTextureBlendMode(_texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, mode);
  }
  SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                     _indices.data(), static_cast<int>(_indices.size()));
  ++_counters.batches;
  _counters.triangles += static_cast<int>(_indices.size() / 3);
  _vertices.clear();
  _indices.clear();
}

}  // namespace roost
