#include "platform/render/sdl/renderer.h"

#include <utility>

#include "platform/render/sdl/warm_up.h"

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
/// A picture of its own that fills this share of the canvas is kept apart, as a backdrop.
constexpr float kBackdropShare = 0.5F;
/// Corners are rounded to a fraction of a pixel, so that neighbouring slices meet exactly.
constexpr float kSubpixels = 16;
constexpr SDL_Color kBarColor{16, 24, 44, 255};
/// Drawing into the kept frame costs showing it as well, a canvas of plain copying. It repays
/// itself while the changes cover less than this share of the canvas, and starting to keep a frame
/// repays itself when they cover less than the smaller share.
constexpr float kMostToRedraw = 0.4F;
constexpr float kMostToStartKeeping = 0.2F;
/// How far beyond its outline a piece may colour pixels: rounding and the edge of the last pixel.
constexpr float kPixelMargin = 2;
/// How far, in pixels, something that only moves may be from where it is drawn before it is drawn
/// again: slow ambient motion then costs a step every few frames instead of every frame.
constexpr float kMostDrift = 0.5F;
/// Frames whose changes are remembered, for a window buffer that shows an older frame than the
/// last.
constexpr std::size_t kRemembered = 4;

/// A piece still growing and fading in, as a popup does in its first frames, is appearing.
constexpr float kAppearingScale = 0.99F;

/// Where `item` lands on the canvas, within its clip. Negative when it is cut away altogether.
Rect ReachOf(const DrawItem& item, const Rect& canvas) {
  return item.toCanvas.Bounds(Polygon(item.corners).Bounds())
      .Intersection(item.clip.Intersection(canvas));
}

bool IsAppearing(const DrawItem& item) {
  return item.scale < item.restScale * kAppearingScale && item.paint.tint.a < 1;
}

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

bool Renderer::Draw(const DrawList& list, const Viewport& viewport, int bufferAge) {
  if (_shownValid && _cache.Settled() && viewport.toPixels == _shownAt && list.LooksLike(_shown)) {
    _counters = Counted();
    return false;
  }
  const Rect canvas{{}, viewport.canvasSize};
  _cache.BeginFrame(viewport.canvasSize, viewport.pixelsPerUnit);
  float gap = Gather(list, canvas);
  std::chrono::milliseconds patience = gap > 0 ? kShortWait : 0ms;
  // Rather than stop the game while a new screen is rasterised, the window goes on showing the
  // last frame of the old one, which has faded out by then.
  const bool holding = !_exact && _shownValid && gap > kTolerableGap;
  if (!holding && (_exact || gap > kTolerableGap)) patience = kLongWait;
  // The driver prepares its shaders while the worker threads make the first pictures.
  if (!std::exchange(_warmedUp, true)) WarmUp(_renderer);
  const bool collected = _cache.Collect(patience);
  if (collected) gap = Gather(list, canvas);
  if (holding && gap > kTolerableGap) {
    _counters = Counted();
    return false;
  }

  _counters = Counted();
  // The changes are known only against a frame that the window shows, drawn with the same sprites.
  const bool keeps = bufferAge > 0;
  const float most = keeps || _keptValid ? kMostToRedraw : kMostToStartKeeping;
  std::optional<ChangedArea> changes;
  if (_shownValid && !collected && viewport.toPixels == _shownAt) {
    // An exact window shows every list as it is, so that its pictures depend on nothing before.
    const float drift = _exact ? 0 : kMostDrift / viewport.pixelsPerUnit;
    changes.emplace(_shown, list, canvas, most, drift);
  }
  const bool few = changes && changes->Share() < most;
  // What has only drifted a little stays as it is shown.
  const DrawList& drawn = few ? changes->Drawn() : list;
  if (few && changes->Regions().empty()) return false;
  if (&drawn != &list) Gather(drawn, canvas);
  Remember(few ? std::optional(changes->Regions()) : std::nullopt);
  _changedWhole = true;
  _changedPixels.clear();
  const std::optional<std::vector<Rect>> stale = few && keeps ? Since(bufferAge) : std::nullopt;
  if (stale) {
    DrawRegions(*stale, viewport);
    _changedWhole = false;
  } else if (few && !keeps && Kept() && SDL_SetRenderTarget(_renderer, _kept.get()) == 0) {
    DrawChanges(*changes, viewport);
  } else {
    _keptValid = false;
    DrawWhole(viewport);
  }
  // What was left out is not shown, so that the frame that draws it counts it as a change.
  if (_appearingLeftOut) {
    _shown.Clear();
    for (const DrawItem& item : drawn.Items()) {
      if (!IsAppearing(item)) _shown.Add(item);
    }
  } else {
    _shown = drawn;
  }
  _shownAt = viewport.toPixels;
  _shownValid = true;
  return true;
}

void Renderer::Invalidate() {
  _shownValid = false;
  _history.clear();
}

void Renderer::Remember(std::optional<std::vector<Rect>> changes) {
  _history.push_front(std::move(changes));
  if (_history.size() > kRemembered) _history.pop_back();
}

std::optional<std::vector<Rect>> Renderer::Since(int frames) const {
  if (frames > static_cast<int>(_history.size())) return std::nullopt;
  std::vector<Rect> changed;
  for (int i = 0; i < frames; ++i) {
    if (!_history[i]) return std::nullopt;
    changed.insert(changed.end(), _history[i]->begin(), _history[i]->end());
  }
  return changed;
}

void Renderer::Prefetch(const DrawList& list) {
  for (const DrawItem& item : list.Items()) {
    // What is made ahead may lie beyond the canvas, as a list's next rows do.
    const Rect reach = ReachOf(item, kNoClip);
    if (item.art && reach.Width() >= 0 && reach.Height() >= 0) _cache.Prefetch(item);
  }
}

void Renderer::DrawWhole(const Viewport& viewport) {
  if (!_covered || viewport.hasBars) {
    SDL_SetRenderDrawColor(_renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(_renderer);
  }
  for (const Piece& piece : _pieces) Append(piece, viewport.toPixels);
  Flush();
}

void Renderer::DrawChanges(const ChangedArea& changes, const Viewport& viewport) {
  if (std::exchange(_keptValid, true)) {
    DrawRegions(changes.Regions(), viewport);
  } else {
    DrawWhole(viewport);
  }
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderCopy(_renderer, _kept.get(), nullptr, nullptr);
}

void Renderer::DrawRegions(std::span<const Rect> regions, const Viewport& viewport) {
  const Vec2 margin = Vec2{1, 1} * (kPixelMargin / viewport.pixelsPerUnit);
  for (const Rect& changed : regions) {
    const Rect region = changed.Grown(margin);
    const Rect pixels = viewport.toPixels.Bounds(region);
    const SDL_Rect scissor{static_cast<int>(std::floor(pixels.min.x)),
                           static_cast<int>(std::floor(pixels.min.y)),
                           static_cast<int>(std::ceil(pixels.max.x) - std::floor(pixels.min.x)),
                           static_cast<int>(std::ceil(pixels.max.y) - std::floor(pixels.min.y))};
    _changedPixels.push_back(scissor);
    SDL_RenderSetClipRect(_renderer, &scissor);
    if (!_covered) {
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
      SDL_RenderFillRect(_renderer, &scissor);
    }
    // The scissor takes in whole pixels, up to one beyond `region`, and a piece may colour pixels
    // up to the margin beyond its outline: all that reaches into the scissor is drawn, or what
    // lies under it would show through in a row at the edge.
    const Rect reached = region.Grown(margin);
    for (const Piece& piece : _pieces) {
      if (!piece.reach.Intersection(reached).IsEmpty()) {
        Append(piece, viewport.toPixels);
      }
    }
    Flush();
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

SDL_Texture* Renderer::Kept() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  if (_kept && _keptSize.x == width && _keptSize.y == height) return _kept.get();
  _keptValid = false;
  _kept.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height));
  _keptSize = {width, height};
  if (_kept) {
    // Shown pixel for pixel, as it was drawn.
    SDL_SetTextureBlendMode(_kept.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_kept.get(), SDL_ScaleModeNearest);
  }
  return _kept.get();
}

RenderCounters Renderer::Counted() const {
  return {.rasterised = _cache.Rasterised(),
          .missing = _missing,
          .textureBytes = _cache.Bytes(),
          .backdropBytes = _cache.BackdropBytes(),
          .takenBytes = _cache.TakenBytes()};
}

float Renderer::Gather(const DrawList& list, const Rect& canvas) {
  const float canvasArea = canvas.Width() * canvas.Height();
  float gap = 0;
  _appearingLeftOut = false;
  _missing = 0;
  _pieces.clear();
  _covered = false;
  for (const DrawItem& item : list.Items()) {
    const Rect clip = item.clip.Intersection(canvas);
    Polygon outline(item.corners);
    const Rect reach = ReachOf(item, canvas);
    // What is scaled to nothing is about to appear, and so is worth rasterising.
    if (!(reach.Width() >= 0 && reach.Height() >= 0)) continue;

    const Sprite* sprite = item.art ? _cache.Find(item) : nullptr;
    if (item.art && !sprite) {
      // Something on its way in is not waited for: it comes whole a frame later.
      if (!_exact && IsAppearing(item)) {
        _appearingLeftOut = true;
      } else {
        gap = std::max(gap, reach.Width() * reach.Height() / canvasArea * item.paint.tint.a);
      }
      ++_missing;
      continue;
    }
    if (reach.IsEmpty() || (sprite && !sprite->page)) continue;
    if (sprite) outline.Clip(sprite->area);
    outline.Transform(item.toCanvas);
    outline.Clip(clip);
    if (outline.count < 3) continue;

    if (sprite && !sprite->page->shared && outline.Area() >= kBackdropShare * canvasArea) {
      sprite->page->backdrop = true;
    }
    const bool opaque =
        item.paint.tint.a >= 1 && item.paint.blend == Blend::Normal && (!sprite || sprite->opaque);
    const float share = opaque ? outline.Area() / canvasArea : 0;
    if (share >= kWholeCanvas) {
      _pieces.clear();
      _covered = true;
      gap = 0;
      _missing = 0;
    }
    _pieces.push_back({&item, sprite, outline, outline.Bounds(), share >= kLargePiece});
  }
  // A popup without its picture, or a label without its button, would show wrong.
  if (_appearingLeftOut)
    std::erase_if(_pieces, [](const Piece& it) { return IsAppearing(*it.item); });
  return gap;
}

Renderer::Batch& Renderer::BatchFor(const Piece& piece) {
  SDL_Texture* texture = piece.sprite ? piece.sprite->page->texture.get() : nullptr;
  const bool blending = !piece.solid;
  const auto overlaps = [&](const Rect& other) {
    return !piece.reach.Intersection(other).IsEmpty();
  };
  // Every batch after the one joined is drawn later, so none of them may reach under the piece.
  for (std::size_t i = _batchCount; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.texture == texture && batch.blending == blending) return batch;
    if (std::ranges::any_of(batch.reach, overlaps)) break;
  }
  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_batchCount++];
  batch.texture = texture;
  batch.blending = blending;
  return batch;
}

void Renderer::Append(const Piece& piece, const Affine& toPixels) {
  Batch& batch = BatchFor(piece);
  batch.reach.push_back(piece.reach);

  const SDL_Color color = VertexColor(piece.item->paint);
  const Affine toTexture =
      piece.sprite ? piece.sprite->toTexture * piece.item->toCanvas.Inverse() : Affine{};
  const int first = static_cast<int>(batch.vertices.size());
  for (int i = 0; i < piece.outline.count; ++i) {
    const Vec2 position = toPixels.Apply(piece.outline.points[i]);
    const Vec2 texel = toTexture.Apply(piece.outline.points[i]);
    batch.vertices.push_back({{Snap(position.x), Snap(position.y)},
                              color,
                              {std::clamp(texel.x, 0.F, 1.F), std::clamp(texel.y, 0.F, 1.F)}});
    if (i >= 2) {
      batch.indices.push_back(first);
      batch.indices.push_back(first + i - 1);
      batch.indices.push_back(first + i);
    }
  }
}

void Renderer::Flush() {
  for (std::size_t i = 0; i < _batchCount; ++i) {
    Batch& batch = _batches[i];
    const SDL_BlendMode mode = batch.blending ? PremultipliedBlend() : SDL_BLENDMODE_NONE;
    if (batch.texture) {
      SDL_SetTextureBlendMode(batch.texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
    SDL_RenderGeometry(_renderer, batch.texture, batch.vertices.data(),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
    ++_counters.batches;
    _counters.triangles += static_cast<int>(batch.indices.size() / 3);
    batch.vertices.clear();
    batch.indices.clear();
    batch.reach.clear();
  }
  _batchCount = 0;
}

}  // namespace roost
