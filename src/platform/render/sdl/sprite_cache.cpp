#include "platform/render/sdl/sprite_cache.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "platform/core/fault.h"

namespace roost {
namespace {

/// Two closely filled shared pages and a few larger pictures: a board's and the home screen's, with
/// the glyphs of both. No more: a budget that also held the panels and ribbons of a level's end
/// would lose them on a visit to other screens and fill again with the levels after, so that
/// resident memory would follow what was shown last instead of staying level.
constexpr std::size_t kBudgetBytes = 40 << 20;
/// Backdrops have a budget of their own, so that a level's many small pictures cannot push out
/// the home screen's, whose rasterising would stop the picture on the way back. It is counted in
/// canvases of pixels, as a backdrop keeps only what the canvas shows and a little more: so it
/// holds three, the home screen's, a level's and one more, at any size of window.
constexpr float kBackdropCanvases = 4;
/// Over their budget, the backdrops drawn on one occasion only, as those of a screen visited once,
/// go first, once no frame draws them. Those that the player comes back to, the home screen's, a
/// level's and its end's, stay while they fill the budget, and go only beyond this limit, the
/// fewest occasions first: so a visit to screens shown once leaves them as they were, and resident
/// memory does not step up as play makes them again.
constexpr float kMostBackdropCanvases = 6;
constexpr float kLevelsPerDoubling = 4;
/// Linear filtering shimmers once a bitmap is drawn at under half its size.
constexpr int kSurplusLevels = 3;
constexpr float kLevelTolerance = 0.1F;
constexpr float kLowestDensity = 1.F / 64;
constexpr float kLongestSide = 4000;
constexpr float kMostWindowsOfPixels = 3;

/// In a small window, half a pixel of blur shows. Small artwork then gets extra pixels.
constexpr float kCoarseWindow = 0.9F;
constexpr float kSmallArtworkPixels = 400 * 400;
constexpr int kExtraLevels = 2;

// A size has lasted when it stands still for a moment, or when it keeps coming back.
constexpr int kStillFrames = 4;
constexpr int kRecurringFrames = 30;

/// A part is kept only where it saves much; its edge lies this many pixels beyond the canvas's, for
/// filtering and for a canvas that ends between two pixels.
constexpr float kMostKept = 0.8F;
constexpr float kKeptMargin = 2;

float DensityOf(int level) { return std::exp2(level / kLevelsPerDoubling); }

Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
    bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
  }
  return bounds;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

}  // namespace

void SpriteCache::BeginFrame(Vec2 canvasSize, float pixelsPerUnit) {
  if (_canvas != Rect{{}, canvasSize} || _pixelsPerUnit != pixelsPerUnit) ++_generation;
  _canvas = {{}, canvasSize};
  _pixelsPerUnit = pixelsPerUnit;
  _windowPixels = canvasSize.x * canvasSize.y * pixelsPerUnit * pixelsPerUnit;
  const auto canvases = [&](float count) {
    return static_cast<std::size_t>(count * _windowPixels * sizeof(std::uint32_t));
  };
  bool removed = false;
  for (const bool backdrops : {false, true}) {
    const std::size_t budget = backdrops ? canvases(kBackdropCanvases) : kBudgetBytes;
    const std::size_t most = backdrops ? canvases(kMostBackdropCanvases) : kBudgetBytes;
    while (const Page* page = NextToGo(backdrops, budget, most)) {
      for (auto& artworks : _versions) {
        for (auto& [art, versions] : artworks) {
          versions.remove_if([&](Version& it) {
            if (!it.sprite || it.sprite->page != page) return false;
            // An order still points at it.
            if (it.widening) it.sprite.reset();
            return !it.widening;
          });
        }
      }
      _atlas.Remove(page);
      removed = true;
    }
  }
  // What the driver freed with a texture leaves room in the allocator's arenas, which it keeps;
  // the system gets back the whole pages of that room, so that resident memory follows the budget.
  if (removed) {
    ++_generation;
    malloc_trim(0);
  }
  ++_frame;
  _makingDo = false;
}

const Page* SpriteCache::NextToGo(bool backdrops, std::size_t budget, std::size_t most) const {
  const std::size_t bytes = _atlas.Bytes(backdrops);
  if (bytes <= budget) return nullptr;
  // Only backdrops count their occasions; a page that the last frame drew stays.
  const auto rank = [&](const Page& page) {
    return std::pair(backdrops ? page.occasions : 0, page.lastUsed);
  };
  const Page* next = nullptr;
  for (const Page& page : _atlas.Pages()) {
    if (page.backdrop != backdrops || page.lastUsed == _frame) continue;
    if (backdrops && page.occasions > 1 && bytes <= most) continue;
    if (!next || rank(page) < rank(*next)) next = &page;
  }
  return next;
}

int SpriteCache::LevelFor(Vec2 size, float scale) const {
  const float highest = std::min(kLongestSide / std::max(size.x, size.y),
                                 std::sqrt(kMostWindowsOfPixels * _windowPixels / size.x / size.y));
  const float density = std::max(kLowestDensity, std::min(highest, scale * _pixelsPerUnit));
  return static_cast<int>(std::ceil(std::log2(density) * kLevelsPerDoubling - kLevelTolerance));
}

bool SpriteCache::HasLasted(Version& version, float scale) const {
  if (version.missedAt != _frame) {
    const bool recent = _frame - version.missedAt <= kRecurringFrames;
    version.missedFrames = recent ? version.missedFrames + 1 : 1;
    version.stillFrames = recent && version.missedScale == scale ? version.stillFrames + 1 : 0;
    version.missedAt = _frame;
    version.missedScale = scale;
  }
  return version.stillFrames >= kStillFrames || version.missedFrames >= kRecurringFrames;
}

void SpriteCache::Place(Version& version, const DrawItem& item, bool urgent) {
  if (std::exchange(version.ordered, true)) {
    // What was ordered ahead is waited for once it is drawn.
    if (!urgent) return;
    for (Order& order : _orders) {
      if (order.version == &version) order.urgent = true;
    }
    return;
  }
  const float density = DensityOf(version.level);
  version.kept = KeptPart(item, density);
  _orders.push_back({item.art, &version, urgent,
                     _pool.Request(*item.art, density, item.paint.grey, version.kept)});
}

Rect SpriteCache::ShownPart(const DrawItem& item) const {
  const Rect drawn = BoundsOf(item.corners);
  const Rect shown = item.toCanvas.Bounds(drawn).Intersection(item.clip.Intersection(_canvas));
  if (shown.IsEmpty()) return {};
  return item.toCanvas.Inverse().Bounds(shown).Intersection(drawn);
}

Rect SpriteCache::KeptPart(const DrawItem& item, float density) const {
  const Rect drawn = BoundsOf(item.corners);
  // Only what lies still and upright behind the whole canvas: what slides or turns into view, or
  // scrolls within a clip, would soon want the rest.
  const bool upright = item.toCanvas.xAxis.y == 0 && item.toCanvas.yAxis.x == 0;
  if (!upright || _canvas.IsEmpty() || !Encloses(item.clip, _canvas) ||
      !Encloses(item.toCanvas.Bounds(drawn), _canvas)) {
    return {};
  }
  const Rect kept = item.toCanvas.Inverse()
                        .Bounds(_canvas)
                        .Grown(Vec2(kKeptMargin, kKeptMargin) / density)
                        .Intersection(drawn);
  const float share = kept.Width() * kept.Height() / (drawn.Width() * drawn.Height());
  return share < kMostKept ? kept : Rect{};
}

void SpriteCache::Widen(Version& version, const DrawItem& item) {
  version.kept = {};
  version.widening = true;
  ++_generation;
  _orders.push_back({item.art, &version, _exact,
                     _pool.Request(*item.art, DensityOf(version.level), item.paint.grey)});
}

int SpriteCache::ExtraLevelsFor(Vec2 size, float scale) const {
  if (_pixelsPerUnit >= kCoarseWindow) return 0;
  const Vec2 pixels = size * scale * _pixelsPerUnit;
  return pixels.x * pixels.y < kSmallArtworkPixels ? kExtraLevels : 0;
}

SpriteCache::Version& SpriteCache::VersionFor(const DrawItem& item, float scale) {
  Versions& versions = _versions[item.paint.grey][item.art];
  const Vec2 size = item.art->Bounds().Size();
  const int level = LevelFor(size, scale) + ExtraLevelsFor(size, scale);
  const auto found = std::ranges::find(versions, level, &Version::level);
  return found != versions.end() ? *found : versions.emplace_back(Version{level});
}

void SpriteCache::Prefetch(const DrawItem& item) {
  // Sizes are known only once a frame has told the canvas.
  if (_windowPixels == 0) return;
  if (_exact) return Place(VersionFor(item, item.scale), item, false);
  const Versions& versions = _versions[item.paint.grey][item.art];
  if (std::ranges::none_of(versions, [](const Version& it) { return it.sprite || it.ordered; })) {
    Place(VersionFor(item, std::max(item.scale, item.restScale)), item, false);
  }
}

std::span<const SpriteCache::Found, SpriteCache::kFoundWays> SpriteCache::FoundFor(
    const DrawItem& item) const {
  // A quarter of a doubling of scale, as the levels go: taken from the bits of the number, since
  // the levels themselves would be worked out from the artwork.
  const std::uint64_t scale = std::bit_cast<std::uint32_t>(item.scale) >> 21;
  const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item.art)) ^
                   static_cast<std::uint64_t>(item.paint.grey) ^ scale << 48;
  // Fibonacci hashing spreads addresses that differ only in their low bits.
  const std::size_t set = (key * 0x9E3779B97F4A7C15ULL) >> (64 - kFoundBits);
  return std::span(_found).subspan(set * kFoundWays).first<kFoundWays>();
}

std::span<SpriteCache::Found, SpriteCache::kFoundWays> SpriteCache::FoundFor(const DrawItem& item) {
  const std::span<const Found, kFoundWays> found = std::as_const(*this).FoundFor(item);
  return std::span<Found, kFoundWays>(const_cast<Found*>(found.data()), kFoundWays);
}

bool SpriteCache::Holds(const Found& found, const DrawItem& item) const {
  return found.generation == _generation && found.art == item.art &&
         found.grey == item.paint.grey &&
         (found.scale == item.scale || (LevelFor(found.size, item.scale) == found.needed &&
                                        ExtraLevelsFor(found.size, item.scale) == found.extra));
}

const Sprite* SpriteCache::Recall(const DrawItem& item) const {
  for (const Found& found : FoundFor(item)) {
    if (Holds(found, item)) return &*found.version->sprite;
  }
  return nullptr;
}

const Sprite* SpriteCache::Find(const DrawItem& item) {
  if (const Sprite* sprite = Recall(item)) {
    Use(*sprite);
    return sprite;
  }
  Versions& versions = _versions[item.paint.grey][item.art];
  const auto versionFor = [&](float scale) -> Version& { return VersionFor(item, scale); };
  const Vec2 size = item.art->Bounds().Size();
  const int needed = LevelFor(size, item.scale);
  const int extra = ExtraLevelsFor(size, item.scale);

  Version* best = nullptr;
  // The choice depends on nothing but the levels and the versions there are.
  bool fits = false;
  if (_exact) {
    best = &versionFor(item.scale);
    Place(*best, item, true);
    fits = true;
  } else {
    const int lowest = needed + extra / 2;
    const auto misfit = [&](const Version& it) {
      return std::max({0, 2 * (lowest - it.level), it.level - needed - kSurplusLevels});
    };
    for (Version& version : versions) {
      if (version.sprite && (!best || misfit(version) < misfit(*best))) best = &version;
    }
    if (!best) {
      const auto ordered = std::ranges::find_if(versions, &Version::ordered);
      Place(ordered != versions.end() ? *ordered : versionFor(std::max(item.scale, item.restScale)),
            item, true);
    } else if (misfit(*best) > 0) {
      if (item.scale > 0) {
        _makingDo = true;
        Version& wanted = versionFor(item.scale);
        if (HasLasted(wanted, item.scale)) Place(wanted, item, false);
      }
    } else {
      fits = true;
    }
  }
  if (best && best->sprite && !best->kept.IsEmpty()) {
    const Rect shown = ShownPart(item);
    if (!shown.IsEmpty() && !Encloses(best->kept, shown)) Widen(*best, item);
  }
  // An exact window shows nothing less than the whole.
  if (!best || !best->sprite || (_exact && best->widening)) {
    _makingDo = true;
    return nullptr;
  }
  Use(best->sprite->page);
  // What keeps only a part of its artwork depends on where the item is, too.
  if (fits && !best->widening && best->kept.IsEmpty()) {
    const std::span<Found, kFoundWays> found = FoundFor(item);
    std::shift_right(found.begin(), found.end(), 1);
    found.front() = {item.art, best, _generation, size, item.scale, needed, extra, item.paint.grey};
  }
  return &*best->sprite;
}

bool SpriteCache::Collect(std::chrono::milliseconds patience) {
  const auto now = std::chrono::steady_clock::now();
  _arrived.clear();
  const auto take = [&](Order& order) {
    if (order.raster.wait_until(order.urgent ? now + patience : now) != std::future_status::ready) {
      return false;
    }
    Version& version = *order.version;
    // The part that a whole raster replaces has a page of its own, unless it was small; the
    // whole takes its place, and the occasions that drew it.
    const Page* replaced = nullptr;
    if (std::exchange(version.widening, false) && version.sprite && version.sprite->page &&
        !version.sprite->page->shared) {
      replaced = version.sprite->page;
    }
    ++_generation;
    _arrived.push_back(order.art);
    version.sprite.emplace();
    Guarded([&] { version.sprite = _atlas.Add(order.raster.get(), _frame); });
    if (replaced) {
      if (Page* page = version.sprite->page; page && !page->shared) {
        page->backdrop = replaced->backdrop;
        page->occasions = replaced->occasions;
      }
      _atlas.Remove(replaced);
    }
    ++_rasterised;
    return true;
  };
  return std::erase_if(_orders, take) > 0;
}

}  // namespace roost
