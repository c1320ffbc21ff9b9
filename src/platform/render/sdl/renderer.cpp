#include "platform/render/sdl/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/core/frame_workers.h"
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

/// The software driver prepares more code at its fifth draw, whatever that draw holds: without
/// the specks after the first, the first frame would wait for it.
constexpr int kDrawsPrepared = 5;

/// Items cut on one thread at a time: enough that taking a slice costs little beside cutting it.
constexpr std::size_t kItemsInSlice = 64;

/// A piece still growing and fading in, as a popup does in its first frames, is appearing.
constexpr float kAppearingScale = 0.99F;

constexpr float kFar = std::numeric_limits<float>::infinity();
/// What no rectangle overlaps, and any widens.
constexpr Rect kNothing{{kFar, kFar}, {-kFar, -kFar}};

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

/// A triangle cut by the four sides of a rectangle has at most this many corners.
constexpr int kMostCutCorners = 7;

/// Keeps the side of the line x = `limit`, or y = `limit` when not `kAcrossX`, that `direction`
/// (1 or -1) points to, of the first `count` of `corners`; returns how many are left.
template <bool kAcrossX>
int CutCorners(std::array<SDL_Vertex, kMostCutCorners>& corners, int count, float limit,
               float direction) {
  const auto along = [](const SDL_Vertex& corner) {
    return kAcrossX ? corner.position.x : corner.position.y;
  };
  const std::array<SDL_Vertex, kMostCutCorners> whole = corners;
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_Vertex& from = whole[i];
    const SDL_Vertex& to = whole[i + 1 < count ? i + 1 : 0];
    const float fromDepth = (along(from) - limit) * direction;
    const float toDepth = (along(to) - limit) * direction;
    if (fromDepth >= 0 && kept < kMostCutCorners) corners[kept++] = from;
    if (fromDepth * toDepth < 0 && kept < kMostCutCorners) {
      // An edge is cut from the same end whichever triangle it belongs to, so that neighbours
      // meet at the same point and leave no gap between them.
      const bool forward =
          std::tie(from.position.x, from.position.y) < std::tie(to.position.x, to.position.y);
      const SDL_Vertex& a = forward ? from : to;
      const SDL_Vertex& b = forward ? to : from;
      const float t = (limit - along(a)) / (along(b) - along(a));
      const auto lerp = [t](float start, float end) { return start + (end - start) * t; };
      SDL_Vertex crossing = a;
      crossing.position = {lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)};
      (kAcrossX ? crossing.position.x : crossing.position.y) = limit;
      crossing.tex_coord = {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)};
      corners[kept++] = crossing;
    }
  }
  return kept;
}

/// Cuts the first `count` of `corners`, in pixels, to what lies inside `pixels`. The texture
/// follows the cut, so that a pixel inside is given what it would be given by the whole.
int CutToPixels(std::array<SDL_Vertex, kMostCutCorners>& corners, int count,
                const SDL_Rect& pixels) {
  count = CutCorners<true>(corners, count, static_cast<float>(pixels.x), 1);
  count = CutCorners<true>(corners, count, static_cast<float>(pixels.x + pixels.w), -1);
  count = CutCorners<false>(corners, count, static_cast<float>(pixels.y), 1);
  count = CutCorners<false>(corners, count, static_cast<float>(pixels.y + pixels.h), -1);
  return count >= 3 ? count : 0;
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
  // The changes are known only against a frame that the window shows, drawn with the same sprites.
  const bool keeps = bufferAge > 0;
  const float most = keeps || _keptValid ? kMostToRedraw : kMostToStartKeeping;
  std::optional<ChangedArea> changes;
  // Motion that changes too much to draw in parts, as birds flying across a board, mostly goes on
  // in the next frame: that one is drawn whole without matching, and the one after it is matched.
  const bool busy = std::exchange(_busy, false);
  if (_shownValid && viewport.toPixels == _shownAt && !busy) {
    // An exact window shows every list as it is, so that its pictures depend on nothing before.
    const float drift = _exact ? 0 : kMostDrift / viewport.pixelsPerUnit;
    changes.emplace(_shown, list, canvas, most, drift);
    _busy = changes->Share() >= most;
  }
  bool few = changes && changes->Share() < most;
  // What has only drifted a little stays as it is shown, so it is matched before anything is
  // gathered: what stays is gathered as it was shown, and only once.
  const DrawList* drawn = few ? &changes->Drawn() : &list;
  float gap = Gather(*drawn, canvas);
  std::chrono::milliseconds patience = gap > 0 ? kShortWait : 0ms;
  // Rather than stop the game while a new screen is rasterised, the window goes on showing the
  // last frame of the old one, which has faded out by then.
  const bool holding = !_exact && _shownValid && gap > kTolerableGap;
  if (!holding && (_exact || gap > kTolerableGap)) patience = kLongWait;
  // The driver prepares its shaders while the worker threads make the first pictures.
  if (!std::exchange(_warmedUp, true)) {
    WarmUp(_renderer, PremultipliedBlend(), kDrawsPrepared);
    if (_exact) WarmUp(_renderer, SDL_BLENDMODE_NONE);
    _solidReady = _exact;
  } else if (!std::exchange(_solidReady, true)) {
    WarmUp(_renderer, SDL_BLENDMODE_NONE);
  }
  if (_cache.Collect(patience)) {
    // A picture that arrives changes all that shows it, so the whole list is drawn, as it is.
    few = false;
    _busy = false;
    if (drawn != &list) {
      drawn = &list;
      gap = Gather(list, canvas);
    } else {
      // Mostly a larger size of something already drawn arrives, and changes only its pieces.
      _renewed.clear();
      const std::span<const Artwork* const> arrived = _cache.Arrived();
      for (std::size_t i = 0; i < list.Items().size(); ++i) {
        if (list.Items()[i].art && std::ranges::find(arrived, list.Items()[i].art) != arrived.end())
          _renewed.push_back(i);
      }
      if (!Regather(list, canvas)) gap = Gather(list, canvas);
    }
  }
  _counters = Counted();
  if (holding && gap > kTolerableGap) return false;
  if (few && changes->Regions().empty()) return false;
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
    for (const DrawItem& item : drawn->Items()) {
      if (!IsAppearing(item)) _shown.Add(item);
    }
  } else {
    _shown = *drawn;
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
  AppendAll(viewport.toPixels);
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
    const Rect pixels = viewport.toPixels.Bounds(changed.Grown(margin));
    AddDisjoint({static_cast<int>(std::floor(pixels.min.x)),
                 static_cast<int>(std::floor(pixels.min.y)),
                 static_cast<int>(std::ceil(pixels.max.x) - std::floor(pixels.min.x)),
                 static_cast<int>(std::ceil(pixels.max.y) - std::floor(pixels.min.y))});
  }
  const Affine toCanvas = viewport.toPixels.Inverse();
  _regionReach.clear();
  for (const SDL_Rect& it : _changedPixels) {
    _regionReach.push_back(
        toCanvas.Bounds(Rect{{static_cast<float>(it.x), static_cast<float>(it.y)},
                             {static_cast<float>(it.x + it.w), static_cast<float>(it.y + it.h)}}));
  }
  // A piece may colour pixels up to the margin beyond its outline, so all that reaches that far
  // into a region is drawn in it, here and in `ClipToRegions`.
  const auto reaches = [&](const Rect& grown, std::size_t region) {
    return !grown.Intersection(_regionReach[region]).IsEmpty();
  };
  if (_exact) {
    // A cut piece gives the same pixels inside, but a stretched picture may then be sampled a
    // hair differently, one step of colour now and then; a screenshot must depend on the list
    // alone, so an exact window draws each region on its own, through a scissor.
    for (std::size_t i = 0; i < _changedPixels.size(); ++i) {
      SDL_RenderSetClipRect(_renderer, &_changedPixels[i]);
      if (!_covered) Fill(_changedPixels[i], _regionReach[i]);
      for (const Piece* piece : _pieces) {
        if (reaches(piece->reach.Grown(margin), i)) Append(*piece, viewport.toPixels);
      }
      Flush();
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // The regions are whole pixels and do not overlap, so each piece is cut to each region that it
  // reaches and every pixel inside is covered as in a whole frame, and drawn once: the batches are
  // those of a whole frame.
  for (std::size_t i = 0; i < _changedPixels.size() && !_covered; ++i) {
    Fill(_changedPixels[i], _regionReach[i]);
  }
  // Cutting the pieces to the regions depends on nothing else, so it is shared among threads;
  // joining them to their batches depends on their order, and follows.
  const std::size_t slices = (_pieces.size() + kItemsInSlice - 1) / kItemsInSlice;
  if (_regionSlices.size() < slices) _regionSlices.resize(slices);
  FrameWorkers::ForEach(_pieces.size(), kItemsInSlice, [&](std::size_t begin, std::size_t end) {
    ClipToRegions(begin, end, viewport.toPixels, margin, _regionSlices[begin / kItemsInSlice]);
  });
  for (std::size_t i = 0; i < slices; ++i) {
    const RegionSlice& slice = _regionSlices[i];
    const SDL_Vertex* corners = slice.corners.data();
    const int* fanCorners = slice.fanCorners.data();
    for (const Clipped& clipped : slice.clipped) {
      const Piece& piece = *_pieces[clipped.piece];
      Batch& batch = BatchFor(piece.texture, !piece.solid, clipped.reach);
      batch.Reach(clipped.reach);
      for (int fan = 0; fan < clipped.fans; ++fan) {
        batch.AddFan({corners, static_cast<std::size_t>(*fanCorners)});
        corners += *fanCorners++;
      }
    }
  }
  Flush();
}

void Renderer::ClipToRegions(std::size_t begin, std::size_t end, const Affine& toPixels,
                             Vec2 margin, RegionSlice& slice) const {
  slice.clipped.clear();
  slice.fanCorners.clear();
  slice.corners.clear();
  for (std::size_t at = begin; at < end; ++at) {
    const Piece& piece = *_pieces[at];
    const Rect grown = piece.reach.Grown(margin);
    Corners corners;
    int count = 0;
    float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (std::size_t i = 0; i < _regionReach.size(); ++i) {
      if (grown.Intersection(_regionReach[i]).IsEmpty()) continue;
      if (count == 0) {
        count = CornersOf(piece, toPixels, corners);
        for (int corner = 0; corner < count; ++corner) {
          const SDL_FPoint position = corners[corner].position;
          left = std::min(left, position.x), right = std::max(right, position.x);
          top = std::min(top, position.y), bottom = std::max(bottom, position.y);
        }
      }
      const SDL_Rect& region = _changedPixels[i];
      const bool inside = left >= static_cast<float>(region.x) &&
                          top >= static_cast<float>(region.y) &&
                          right <= static_cast<float>(region.x + region.w) &&
                          bottom <= static_cast<float>(region.y + region.h);
      int fans = 0;
      const auto addFan = [&](std::span<const SDL_Vertex> fan) {
        slice.corners.insert(slice.corners.end(), fan.begin(), fan.end());
        slice.fanCorners.push_back(static_cast<int>(fan.size()));
        ++fans;
      };
      if (inside) {
        addFan(std::span(corners).first(count));
      } else {
        // Each triangle of the fan is cut on its own, so that the texture is spread over what is
        // left of it just as over the whole triangle.
        for (int corner = 2; corner < count; ++corner) {
          std::array<SDL_Vertex, kMostCutCorners> cut{corners[0], corners[corner - 1],
                                                      corners[corner]};
          const int kept = CutToPixels(cut, 3, region);
          if (kept > 0) addFan(std::span(cut).first(kept));
        }
      }
      // What only comes near the region joins no batch, so that it keeps none apart.
      if (fans > 0) slice.clipped.push_back({at, piece.reach.Intersection(_regionReach[i]), fans});
    }
  }
}

void Renderer::AddDisjoint(SDL_Rect rect) {
  // What overlaps a region already there is cut away in up to four strips around the overlap.
  for (std::size_t i = 0; i < _changedPixels.size(); ++i) {
    const SDL_Rect other = _changedPixels[i];
    SDL_Rect overlap;
    if (!SDL_IntersectRect(&rect, &other, &overlap)) continue;
    const int right = rect.x + rect.w, bottom = rect.y + rect.h;
    const int overlapRight = overlap.x + overlap.w, overlapBottom = overlap.y + overlap.h;
    const SDL_Rect strips[] = {{rect.x, rect.y, rect.w, overlap.y - rect.y},
                               {rect.x, overlapBottom, rect.w, bottom - overlapBottom},
                               {rect.x, overlap.y, overlap.x - rect.x, overlap.h},
                               {overlapRight, overlap.y, right - overlapRight, overlap.h}};
    for (const SDL_Rect& strip : strips) {
      if (strip.w > 0 && strip.h > 0) AddDisjoint(strip);
    }
    return;
  }
  _changedPixels.push_back(rect);
}

void Renderer::Fill(const SDL_Rect& pixels, const Rect& reach) {
  Batch& batch = BatchFor(nullptr, false, reach);
  batch.Reach(reach);
  const int first = static_cast<int>(batch.vertices.size());
  const float left = static_cast<float>(pixels.x), top = static_cast<float>(pixels.y);
  const float right = left + static_cast<float>(pixels.w),
              bottom = top + static_cast<float>(pixels.h);
  for (const SDL_FPoint corner : {SDL_FPoint{left, top}, SDL_FPoint{right, top},
                                  SDL_FPoint{right, bottom}, SDL_FPoint{left, bottom}}) {
    batch.vertices.push_back({corner, kBarColor, {0, 0}});
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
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
  const std::span<const DrawItem> items = list.Items();
  // Most items ask for the sprites that they found in the frame before, and cutting them depends
  // on nothing else, so they are cut on several threads, and each slice notes what its pieces
  // give: putting them in order then joins the slices.
  _foreseen.resize(items.size());
  const std::size_t slices = (items.size() + kItemsInSlice - 1) / kItemsInSlice;
  if (_gatheredSlices.size() < slices) _gatheredSlices.resize(slices);
  FrameWorkers::ForEach(items.size(), kItemsInSlice, [&](std::size_t begin, std::size_t end) {
    ForeseeSlice(items, begin, end, canvas, _gatheredSlices[begin / kItemsInSlice]);
  });
  const std::span<const GatheredSlice> gathered = std::span(_gatheredSlices).first(slices);
  _appearingLeftOut = false;
  _missing = 0;
  _pieces.clear();
  _covered = false;
  if (std::ranges::any_of(gathered, &GatheredSlice::searching)) return PutInOrder(items, canvas);
  for (const GatheredSlice& slice : gathered) {
    for (Page* page : slice.pages) _cache.Use(page);
    for (Page* page : slice.backdrops) page->backdrop = true;
    if (slice.covers) {
      _pieces.clear();
      _covered = true;
    }
    _pieces.insert(_pieces.end(), slice.pieces.begin(), slice.pieces.end());
  }
  return 0;
}

void Renderer::ForeseeSlice(std::span<const DrawItem> items, std::size_t begin, std::size_t end,
                            const Rect& canvas, GatheredSlice& slice) {
  slice.pieces.clear();
  slice.pages.clear();
  slice.backdrops.clear();
  slice.covers = slice.searching = false;
  for (std::size_t i = begin; i < end; ++i) {
    Foreseen& foreseen = _foreseen[i] = Foresee(items[i], canvas);
    if (foreseen.kind == Foreseen::Kind::Unknown) slice.searching = true;
    if (foreseen.kind != Foreseen::Kind::Known) continue;
    if (foreseen.page && (slice.pages.empty() || slice.pages.back() != foreseen.page)) {
      slice.pages.push_back(foreseen.page);
    }
    Cutting& cut = foreseen.cut;
    if (cut.backdrop) slice.backdrops.push_back(foreseen.page);
    if (!cut.piece) continue;
    if (cut.share >= kWholeCanvas) {
      slice.pieces.clear();
      slice.covers = true;
    }
    slice.pieces.push_back(&*cut.piece);
  }
}

float Renderer::PutInOrder(std::span<const DrawItem> items, const Rect& canvas) {
  const float canvasArea = canvas.Width() * canvas.Height();
  float gap = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    Foreseen& foreseen = _foreseen[i];
    if (foreseen.kind == Foreseen::Kind::Skipped) continue;
    if (foreseen.kind == Foreseen::Kind::Unknown) {
      foreseen.sprite = item.art ? _cache.Find(item) : nullptr;
      if (item.art && !foreseen.sprite) {
        const Rect reach = ReachOf(item, canvas);
        // Something on its way in is not waited for: it comes whole a frame later.
        if (!_exact && IsAppearing(item)) {
          _appearingLeftOut = true;
        } else {
          gap = std::max(gap, reach.Width() * reach.Height() / canvasArea * item.paint.tint.a);
        }
        ++_missing;
        continue;
      }
      if (ReachOf(item, canvas).IsEmpty() || (foreseen.sprite && !foreseen.sprite->page)) continue;
      foreseen.cut = Cut(item, foreseen.sprite, canvas);
    } else {
      _cache.Use(foreseen.page);
    }
    Cutting& cut = foreseen.cut;
    if (cut.backdrop) foreseen.sprite->page->backdrop = true;
    if (!cut.piece) continue;
    if (cut.share >= kWholeCanvas) {
      _pieces.clear();
      _covered = true;
      gap = 0;
      _missing = 0;
    }
    _pieces.push_back(&*cut.piece);
  }
  // A popup without its picture, or a label without its button, would show wrong.
  if (_appearingLeftOut)
    std::erase_if(_pieces, [](const Piece* it) { return IsAppearing(*it->item); });
  return gap;
}

Renderer::Foreseen Renderer::Foresee(const DrawItem& item, const Rect& canvas) const {
  const Rect reach = ReachOf(item, canvas);
  // What is scaled to nothing is about to appear, and so is worth rasterising.
  if (!(reach.Width() >= 0 && reach.Height() >= 0)) return {};
  const Sprite* sprite = item.art ? _cache.Recall(item) : nullptr;
  if (item.art && !sprite) return {.kind = Foreseen::Kind::Unknown};
  // A sprite without a page has no ink.
  Page* page = sprite ? sprite->page : nullptr;
  if (reach.IsEmpty() || (sprite && !page)) {
    return {.kind = Foreseen::Kind::Known, .sprite = sprite};
  }
  return {.kind = Foreseen::Kind::Known,
          .sprite = sprite,
          .page = page,
          .cut = Cut(item, sprite, canvas)};
}

Renderer::Cutting Renderer::Cut(const DrawItem& item, const Sprite* sprite,
                                const Rect& canvas) const {
  Polygon outline(item.corners);
  if (sprite) outline.Clip(sprite->area);
  outline.Transform(item.toCanvas);
  outline.Clip(item.clip.Intersection(canvas));
  if (outline.count < 3) return {};

  const float canvasArea = canvas.Width() * canvas.Height();
  const bool opaque =
      item.paint.tint.a >= 1 && item.paint.blend == Blend::Normal && (!sprite || sprite->opaque);
  const bool apart = sprite && !sprite->page->shared;
  const float area = opaque || apart ? outline.Area() : 0;
  const float share = opaque ? area / canvasArea : 0;
  return {.piece = Piece{.item = &item,
                         .texture = sprite ? sprite->page->texture.get() : nullptr,
                         .reach = outline.Bounds(),
                         .solid = share >= kLargePiece,
                         .sprite = sprite,
                         .outline = outline},
          .share = share,
          .backdrop = apart && area >= kBackdropShare * canvasArea};
}

bool Renderer::Regather(const DrawList& list, const Rect& canvas) {
  // What was left out as it appears is left out by what it is, which the item may change; and
  // where a picture was missing, the share of the canvas still missing is to be found again.
  if (_appearingLeftOut || _missing > 0) return false;
  _pieceAt.assign(list.Items().size(), -1);
  for (std::size_t i = 0; i < _pieces.size(); ++i) {
    const std::ptrdiff_t at = _pieces[i]->item - list.Items().data();
    // Only the list gathered last is gathered again.
    if (at < 0 || at >= std::ssize(_pieceAt)) return false;
    _pieceAt[at] = static_cast<int>(i);
  }
  for (const std::size_t at : _renewed) {
    const int place = _pieceAt[at];
    if (place < 0) return false;
    const DrawItem& item = list.Items()[at];
    const Rect reach = ReachOf(item, canvas);
    if (reach.IsEmpty()) return false;
    const Sprite* sprite = item.art ? _cache.Find(item) : nullptr;
    if ((item.art && !sprite) || (sprite && !sprite->page)) return false;
    const Cutting cut = Cut(item, sprite, canvas);
    if (cut.backdrop) sprite->page->backdrop = true;
    // A piece that covers the whole canvas leaves out all that came before it.
    const bool covered = _covered && place == 0;
    if (!cut.piece || (cut.share >= kWholeCanvas) != covered) return false;
    *_pieces[place] = *cut.piece;
  }
  return true;
}

Renderer::Batch& Renderer::BatchFor(SDL_Texture* texture, bool blending, const Rect& reach) {
  const auto overlaps = [&](const Rect& other) { return !reach.Intersection(other).IsEmpty(); };
  // Every batch after the one joined is drawn later, so none of them may reach under the piece.
  // What misses a batch's bounds misses all that it holds, as most pieces do.
  for (std::size_t i = _batchCount; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.texture == texture && batch.blending == blending) return batch;
    if (overlaps(batch.bounds) && std::ranges::any_of(batch.reach, overlaps)) break;
  }
  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_batchCount++];
  batch.texture = texture;
  batch.blending = blending;
  batch.bounds = kNothing;
  return batch;
}

void Renderer::Batch::Reach(const Rect& rect) {
  reach.push_back(rect);
  bounds = {{std::min(bounds.min.x, rect.min.x), std::min(bounds.min.y, rect.min.y)},
            {std::max(bounds.max.x, rect.max.x), std::max(bounds.max.y, rect.max.y)}};
}

void Renderer::Batch::AddFan(std::span<const SDL_Vertex> corners) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (int i = 2; i < std::ssize(corners); ++i) {
    indices.push_back(first);
    indices.push_back(first + i - 1);
    indices.push_back(first + i);
  }
}

int Renderer::CornersOf(const Piece& piece, const Affine& toPixels, Corners& corners) {
  const SDL_Color color = VertexColor(piece.item->paint);
  const Affine toTexture =
      piece.sprite ? piece.sprite->toTexture * piece.item->toCanvas.Inverse() : Affine{};
  for (int i = 0; i < piece.outline.count; ++i) {
    const Vec2 position = toPixels.Apply(piece.outline.points[i]);
    const Vec2 texel = toTexture.Apply(piece.outline.points[i]);
    corners[i] = {{Snap(position.x), Snap(position.y)},
                  color,
                  {std::clamp(texel.x, 0.F, 1.F), std::clamp(texel.y, 0.F, 1.F)}};
  }
  return piece.outline.count;
}

namespace {

/// Writes the triangles of a fan of `corners` corners, whose first is at `first`, to `indices`.
void WriteFan(int* indices, int first, int corners) {
  for (int i = 2; i < corners; ++i) {
    *indices++ = first;
    *indices++ = first + i - 1;
    *indices++ = first + i;
  }
}

}  // namespace

void Renderer::Append(const Piece& piece, const Affine& toPixels) {
  Corners corners;
  const int count = CornersOf(piece, toPixels, corners);
  Batch& batch = BatchFor(piece.texture, !piece.solid, piece.reach);
  batch.Reach(piece.reach);
  batch.AddFan(std::span(corners).first(count));
}

void Renderer::AppendAll(const Affine& toPixels) {
  _places.clear();
  for (const Piece* each : _pieces) {
    const Piece& piece = *each;
    Batch& batch = BatchFor(piece.texture, !piece.solid, piece.reach);
    batch.Reach(piece.reach);
    const std::size_t corners = piece.outline.count;
    _places.push_back({static_cast<std::size_t>(&batch - _batches.data()), batch.vertices.size(),
                       batch.indices.size()});
    batch.vertices.resize(batch.vertices.size() + corners);
    batch.indices.resize(batch.indices.size() + 3 * (corners - 2));
  }
  FrameWorkers::ForEach(_pieces.size(), kItemsInSlice, [&](std::size_t begin, std::size_t end) {
    Corners corners;
    for (std::size_t i = begin; i < end; ++i) {
      const Place& place = _places[i];
      Batch& batch = _batches[place.batch];
      const int count = CornersOf(*_pieces[i], toPixels, corners);
      std::copy_n(corners.begin(), count, batch.vertices.begin() + place.vertex);
      WriteFan(batch.indices.data() + place.index, static_cast<int>(place.vertex), count);
    }
  });
}

void Renderer::Flush() {
  // The driver draws what follows on every core.
  FrameWorkers::Rest();
  for (std::size_t i = 0; i < _batchCount; ++i) {
    Batch& batch = _batches[i];
    // Blending what is opaque gives the same pixels, but for a few at the seams of a picture
    // that is a little short of opaque there.
    const SDL_BlendMode mode =
        batch.blending || !_solidReady ? PremultipliedBlend() : SDL_BLENDMODE_NONE;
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
