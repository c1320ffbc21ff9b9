#include "platform/scene/draw_order.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/scene/screens.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr std::size_t kUsualSurfaceCount = 512;

auto SortKey(const PlacedSurface& placed) {
  const Appearance& look = placed.appearance;
  return std::tuple(look.layer, look.layer == Layer::Screen ? look.screen : 0, look.order);
}

/// Sorts by `SortKey`, keeping tree order among equals. A placed surface is large, so the keys are
/// sorted beside the surfaces' places, and each surface then moves once, not once a merge pass.
void SortInDrawOrder(std::vector<PlacedSurface>& surfaces) {
  using Ranked = std::pair<decltype(SortKey(surfaces.front())), std::size_t>;
  // Shared by every order, so that sorting allocates nothing from frame to frame.
  static std::vector<Ranked> ranks;
  static std::vector<PlacedSurface> sorted;
  ranks.clear();
  for (std::size_t index = 0; index < surfaces.size(); ++index) {
    ranks.emplace_back(SortKey(surfaces[index]), index);
  }
  // The place breaks every tie, so an unstable sort keeps tree order.
  std::ranges::sort(ranks);
  sorted.clear();
  for (const auto& [key, index] : ranks) sorted.push_back(surfaces[index]);
  std::ranges::copy(sorted, surfaces.begin());
}

Appearance StageAppearance() {
  Appearance stage{.rect = Stage::Root().LocalRect()};
  stage.draw.alpha = 1;
  stage.draw.clip = stage.rect;
  return stage;
}

}  // namespace

DrawOrder::DrawOrder(const Node& screen) : _foreseen(&screen) {
  Collect(screen, StageAppearance());
  SortInDrawOrder(_surfaces);
}

DrawOrder::DrawOrder() {
  _surfaces.reserve(kUsualSurfaceCount);
  Appearance stage = StageAppearance();
  for (const Node* screen : Screens::All()) {
    Collect(*screen, stage);
    ++stage.screen;
  }
  Collect(Stage::Persistent(), stage);
  if (!std::ranges::is_sorted(_surfaces, {}, SortKey)) SortInDrawOrder(_surfaces);
}

void DrawOrder::Collect(const Node& node, const Appearance& parent) {
  const bool active = _foreseen ? &node == _foreseen || node.IsActiveSelf() : node.IsActive();
  if (!active) return;
  // The walk reads a few bytes of each node and component, scattered over the heap and rarely
  // still cached after the rasterisers ran: asking for them all at once waits once, not once each.
  for (const auto& component : node.Components()) __builtin_prefetch(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) __builtin_prefetch(&node.Child(i).Components());
  Appearance look = parent;
  look.rect = node.RectWithin(parent.rect);
  look.draw.transform = parent.draw.transform * node.TransformWithin(parent.rect);
  for (const auto& component : node.Components()) {
    if (component->IsEnabled()) component->Restyle(look);
  }
  if (!look.present || look.draw.transform.Determinant() == 0) return;

  for (const auto& component : node.Components()) {
    Surface* surface = component->AsSurface();
    if (surface && surface->IsEnabled()) _surfaces.push_back({surface, look});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), look);
}

void DrawOrder::Draw(DrawList& list) const {
  for (const auto& [surface, look] : _surfaces) {
    if (look.draw.alpha <= 0 || look.draw.clip.IsEmpty()) continue;
    Guarded([&] { surface->Draw(list, look.draw, look.rect); });
  }
}

void DrawOrder::DrawAhead(DrawList& list) const {
  for (const auto& [surface, look] : _surfaces) {
    if (look.ahead.IsEmpty() || look.draw.alpha <= 0) continue;
    // What lies within the view is drawn anyway, and what lies beyond the margin can wait.
    const Rect bounds = look.draw.transform.Bounds(look.rect);
    if (look.draw.clip.Intersection(bounds) == bounds ||
        bounds.Intersection(look.ahead).IsEmpty()) {
      continue;
    }
    DrawState state = look.draw;
    state.clip = look.ahead;
    Guarded([&] { surface->Draw(list, state, look.rect); });
  }
}

bool PlacedSurface::IsHit(Vec2 point) const {
  const Appearance& look = appearance;
  return look.blocksTaps && look.layer != Layer::Effects && look.draw.clip.Contains(point) &&
         surface->IsHit(look.draw.transform.Inverse().Apply(point), look.rect);
}

const PlacedSurface* DrawOrder::HitAt(Vec2 point) const {
  for (auto placed = _surfaces.rbegin(); placed != _surfaces.rend(); ++placed) {
    if (placed->IsHit(point)) return &*placed;
  }
  return nullptr;
}

}  // namespace roost
