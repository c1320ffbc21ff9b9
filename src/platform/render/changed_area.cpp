#include "platform/render/changed_area.h"

#include <algorithm>

namespace roost {
namespace {

/// Each pass over the list costs the gathering again, so more regions than this are merged.
constexpr std::size_t kMostRegions = 8;
/// How far ahead an item is looked for in the other list when the two part.
constexpr std::size_t kLookAhead = 16;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

}  // namespace

ChangedArea::ChangedArea(const DrawList& before, const DrawList& after, const Rect& canvas,
                         float enough)
    : _canvas(canvas) {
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
    // A busy frame is drawn in full whatever else changed.
    if (Share() >= enough) return;
    if (LooksSame(old[i], now[j])) {
      ++i, ++j;
      continue;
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
}

float ChangedArea::Share() const {
  float area = 0;
  for (const Rect& region : _regions) area += AreaOf(region);
  return std::min(1.F, area / std::max(AreaOf(_canvas), 1.F));
}

void ChangedArea::Add(const DrawItem& item) {
  Rect corners{item.corners[0], item.corners[0]};
  for (const Vec2& corner : item.corners) corners = Union(corners, {corner, corner});
  Add(item.toCanvas.Bounds(corners).Intersection(item.clip).Intersection(_canvas));
}

void ChangedArea::Add(Rect rect) {
  // What covers no area draws nothing.
  if (!(rect.Width() > 0 && rect.Height() > 0)) return;
  // A region that this one touches takes it in, and the union may touch others.
  for (auto it = _regions.begin(); it != _regions.end();) {
    if (Overlap(*it, rect)) {
      rect = Union(*it, rect);
      _regions.erase(it);
      it = _regions.begin();
    } else {
      ++it;
    }
  }
  if (_regions.size() < kMostRegions) {
    _regions.push_back(rect);
    return;
  }
  // Else it joins the region that grows least for it.
  const auto growth = [&](const Rect& region) {
    return AreaOf(Union(region, rect)) - AreaOf(region);
  };
  const auto nearest = std::ranges::min_element(_regions, {}, growth);
  const Rect merged = Union(*nearest, rect);
  _regions.erase(nearest);
  Add(merged);
}

}  // namespace roost
