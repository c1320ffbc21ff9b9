#include "platform/render/changed_area.h"

#include <algorithm>
#include <cmath>

namespace roost {
namespace {

/// Every piece is tested against every region, and cut where it crosses one, so more regions than
/// this are merged.
constexpr std::size_t kMostRegions = 24;
/// What one more region costs, as the area that it could fill instead, in square canvas units.
constexpr float kPassArea = 64 * 64;
/// How far ahead an item is looked for in the other list when the two part.
constexpr std::size_t kLookAhead = 16;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Where `item` lies on the canvas, before its clip.
Rect BoundsOf(const DrawItem& item) {
  Rect corners{item.corners[0], item.corners[0]};
  for (const Vec2& corner : item.corners) corners = Union(corners, {corner, corner});
  return item.toCanvas.Bounds(corners);
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// Of two items that look alike, whether `now` is `shown` moved by less than `drift` at each
/// corner.
bool Drifted(const DrawItem& shown, const DrawItem& now, float drift) {
  if (!(drift > 0)) return false;
  return std::ranges::all_of(now.corners, [&](Vec2 corner) {
    const Vec2 step = now.toCanvas.Apply(corner) - shown.toCanvas.Apply(corner);
    return std::abs(step.x) < drift && std::abs(step.y) < drift;
  });
}

/// Of two items that look alike, which lay in `shown` and lie in `now`, whether the second is
/// most likely the first moved, as the parts of a bird that breathes or flies are, and not a like
/// item that came or went beside it: neither side moved by as much as a quarter of its size.
/// Neighbours in a row of like items lie further apart than that.
bool Moved(const Rect& shown, const Rect& now) {
  const float near = std::max(shown.Width(), shown.Height()) / 4;
  const auto close = [near](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < near && std::abs(a.y - b.y) < near;
  };
  return close(shown.min, now.min) && close(shown.max, now.max);
}

}  // namespace

ChangedArea::ChangedArea(const DrawList& before, const DrawList& after, const Rect& canvas,
                         float enough, float drift)
    : _canvas(canvas), _after(&after) {
  const std::span<const DrawItem> old = before.Items(), now = after.Items();
  std::size_t i = 0, j = 0;
  // The offset within `kLookAhead` at which `item` comes again in `items`, if it does.
  const auto findAhead = [](const DrawItem& item, std::span<const DrawItem> items) {
    const std::size_t end = std::min(items.size(), kLookAhead);
    for (std::size_t k = 0; k < end; ++k) {
      if (LooksSame(item, items[k])) return k;
    }
    return items.size() + kLookAhead;
  };
  while (i < old.size() && j < now.size()) {
    // A busy frame is drawn in full whatever else changed, and as it is.
    if (_share >= enough) {
      _held.clear();
      return;
    }
    if (LooksSame(old[i], now[j])) {
      ++i, ++j;
      continue;
    }
    if (LooksAlike(old[i], now[j])) {
      if (Drifted(old[i], now[j], drift)) {
        _held.emplace_back(j++, &old[i++]);
        continue;
      }
      // Looking ahead for each part of everything that moved would cost more than all the rest.
      // Alike, the two have the same clip, and where they lie overlaps: one region takes both.
      const Rect was = BoundsOf(old[i]), is = BoundsOf(now[j]);
      if (Moved(was, is)) {
        Add(Union(was, is).Intersection(now[j].clip).Intersection(_canvas));
        ++i, ++j;
        continue;
      }
    }
    const std::size_t inserted = findAhead(old[i], now.subspan(j));
    const std::size_t removed = findAhead(now[j], old.subspan(i));
    if (inserted < kLookAhead && inserted <= removed) {
      for (const std::size_t end = j + inserted; j < end; ++j) Add(now[j]);
    } else if (removed < kLookAhead) {
      for (const std::size_t end = i + removed; i < end; ++i) Add(old[i]);
    } else {
      Add(old[i++]);
      Add(now[j++]);
    }
  }
  for (; i < old.size(); ++i) Add(old[i]);
  for (; j < now.size(); ++j) Add(now[j]);
  if (_held.empty()) return;
  _drawn.Reserve(now.size());
  auto held = _held.begin();
  for (std::size_t k = 0; k < now.size(); ++k) {
    const bool kept = held != _held.end() && held->first == k;
    _drawn.Add(kept ? *(held++)->second : now[k]);
  }
}

void ChangedArea::Push(const Rect& rect) {
  _regions.push_back(rect);
  float area = 0;
  for (const Rect& region : _regions) area += AreaOf(region);
  _share = std::min(1.F, area / std::max(AreaOf(_canvas), 1.F));
}

void ChangedArea::Add(const DrawItem& item) {
  Add(BoundsOf(item).Intersection(item.clip).Intersection(_canvas));
}

void ChangedArea::Add(Rect rect) {
  // What covers no area draws nothing.
  if (!(rect.Width() > 0 && rect.Height() > 0)) return;
  // Most changes are parts of something that changed as a whole, such as a bird's feathers, and
  // fall within a region that its other parts made. No two regions would be cheaper merged, so
  // such a region would only be taken out and put back as it is.
  // The parts come one after another, so the region made or widened last is looked at first.
  const auto encloses = [&](const Rect& it) { return Encloses(it, rect); };
  if (!_regions.empty() && encloses(_regions.back())) return;
  if (std::ranges::any_of(_regions, encloses)) return;
  // Two regions are drawn as one when their union fills less than they would apart, with the
  // cost of one more region.
  const float area = AreaOf(rect);
  auto cheapest = _regions.end();
  float least = 0;
  for (auto it = _regions.begin(); it != _regions.end(); ++it) {
    const float waste = AreaOf(Union(*it, rect)) - AreaOf(*it) - area - kPassArea;
    if (cheapest == _regions.end() || waste < least) cheapest = it, least = waste;
  }
  if (cheapest != _regions.end() && (least <= 0 || _regions.size() >= kMostRegions)) {
    // The union may pay to merge with others in its turn.
    const Rect merged = Union(*cheapest, rect);
    _regions.erase(cheapest);
    return Add(merged);
  }
  Push(rect);
}

}  // namespace roost
