#include "platform/render/sdl/sprite_cache.h"

#include <utility>

#include "platform/core/fault.h"

namespace roost {
namespace {

constexpr std::size_t kBudgetBytes = 64 << 20;
/// Backdrops have a budget of their own, so that a level's many small pictures cannot push out
/// the home screen's, whose rasterising would stop the picture on the way back.
constexpr std::size_t kBackdropBudgetBytes = 64 << 20;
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

float DensityOf(int level) { return std::exp2(level / kLevelsPerDoubling); }

}  // namespace

void SpriteCache::BeginFrame(Vec2 canvasSize, float pixelsPerUnit) {
  _pixelsPerUnit = pixelsPerUnit;
  _windowPixels = canvasSize.x * canvasSize.y * pixelsPerUnit * pixelsPerUnit;
  for (const bool backdrops : {false, true}) {
    while (_atlas.Bytes(backdrops) > (backdrops ? kBackdropBudgetBytes : kBudgetBytes)) {
      const Page* page = _atlas.LeastRecentlyUsed(backdrops);
      if (page->lastUsed == _frame) break;
      for (auto& artworks : _versions) {
        for (auto& [art, versions] : artworks) {
          versions.remove_if(
              [&](const Version& it) { return it.sprite && it.sprite->page == page; });
        }
      }
      _atlas.Remove(page);
    }
  }
  ++_frame;
  _makingDo = false;
}

int SpriteCache::LevelFor(const Artwork& art, float scale) const {
  const Vec2 size = art.Bounds().Size();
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
  _orders.push_back(
      {&version, urgent, _pool.Request(*item.art, DensityOf(version.level), item.paint.grey)});
}

int SpriteCache::ExtraLevelsFor(const DrawItem& item, float scale) const {
  if (_pixelsPerUnit >= kCoarseWindow) return 0;
  const Vec2 pixels = item.art->Bounds().Size() * scale * _pixelsPerUnit;
  return pixels.x * pixels.y < kSmallArtworkPixels ? kExtraLevels : 0;
}

SpriteCache::Version& SpriteCache::VersionFor(const DrawItem& item, float scale) {
  Versions& versions = _versions[item.paint.grey][item.art];
  const int level = LevelFor(*item.art, scale) + ExtraLevelsFor(item, scale);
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

const Sprite* SpriteCache::Find(const DrawItem& item) {
  Versions& versions = _versions[item.paint.grey][item.art];
  const auto versionFor = [&](float scale) -> Version& { return VersionFor(item, scale); };

  Version* best = nullptr;
  if (_exact) {
    best = &versionFor(item.scale);
    Place(*best, item, true);
  } else {
    const int needed = LevelFor(*item.art, item.scale);
    const int lowest = needed + ExtraLevelsFor(item, item.scale) / 2;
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
    } else if (misfit(*best) > 0 && item.scale > 0) {
      _makingDo = true;
      Version& wanted = versionFor(item.scale);
      if (HasLasted(wanted, item.scale)) Place(wanted, item, false);
    }
  }
  if (!best || !best->sprite) {
    _makingDo = true;
    return nullptr;
  }
  if (best->sprite->page) best->sprite->page->lastUsed = _frame;
  return &*best->sprite;
}

bool SpriteCache::Collect(std::chrono::milliseconds patience) {
  const auto now = std::chrono::steady_clock::now();
  const auto take = [&](Order& order) {
    if (order.raster.wait_until(order.urgent ? now + patience : now) != std::future_status::ready) {
      return false;
    }
    order.version->sprite.emplace();
    Guarded([&] { order.version->sprite = _atlas.Add(order.raster.get(), _frame); });
    ++_rasterised;
    return true;
  };
  return std::erase_if(_orders, take) > 0;
}

}  // namespace roost
