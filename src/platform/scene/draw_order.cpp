#include "platform/scene/draw_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/scene/screens.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr std::size_t kUsualSurfaceCount = 512;
/// How far ahead of the walk, in addresses, memory is asked for: some ten nodes.
constexpr std::size_t kLookAhead = 40;

/// The nodes and components that the walk of the stage met, in the order it met them: the last
/// walk's, and the present one's. The next walk asks for the memory that the last one met a little
/// ahead of where it is, so that the waits overlap. They are only read as hints to the processor,
/// which never faults on one, so nothing marks them stale: when the tree changes, only the memory
/// asked for ahead is wrong for a while.
std::vector<const void*> lastWalk;
std::vector<const void*> walk;

/// A surface's place in the draw order, its layer, screen and order, with its place in the tree
/// below them to break ties, as one number: comparing it is a couple of instructions, where a tuple
/// of its parts takes a branch for each.
unsigned __int128 RankOf(const PlacedSurface& placed, std::size_t index) {
  const Appearance& look = placed.appearance;
  // Flipping the sign bit keeps the order of negative numbers below the positive ones.
  const auto word = [](int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000U; };
  const int screen = look.layer == Layer::Screen ? look.screen : 0;
  return static_cast<unsigned __int128>(static_cast<std::uint32_t>(look.layer)) << 96 |
         static_cast<unsigned __int128>(word(screen)) << 64 |
         static_cast<unsigned __int128>(word(look.order)) << 32 | static_cast<std::uint32_t>(index);
}

/// Sorts by layer, screen and order, keeping tree order among equals. A placed surface is large,
/// so the ranks are sorted on their own, and each surface then moves once, not once a merge pass.
void SortInDrawOrder(std::vector<PlacedSurface>& surfaces) {
  // Shared by every order, so that sorting allocates nothing from frame to frame.
  static std::vector<unsigned __int128> ranks;
  static std::vector<PlacedSurface> sorted;
  ranks.clear();
  for (std::size_t index = 0; index < surfaces.size(); ++index) {
    ranks.push_back(RankOf(surfaces[index], index));
  }
  // A tree whose canvases keep to tree order moves nothing.
  if (std::ranges::is_sorted(ranks)) return;
  // The place breaks every tie, so an unstable sort keeps tree order. It stays whole in 32 bits:
  // a tree of four billion surfaces would not fit in memory.
  std::ranges::sort(ranks);
  sorted.clear();
  for (const unsigned __int128 rank : ranks) {
    sorted.push_back(surfaces[static_cast<std::uint32_t>(rank)]);
  }
  surfaces.swap(sorted);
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
  std::swap(lastWalk, walk);
  walk.clear();
  SortInDrawOrder(_surfaces);
}

void DrawOrder::Collect(const Node& node, const Appearance& parent) {
  const bool active = _foreseen ? &node == _foreseen || node.IsActiveSelf() : node.IsActive();
  if (!active) return;
  // The walk reads a few bytes of each node and component, scattered over the heap and rarely
  // still cached after the rasterisers ran: asking for them all at once waits once, not once each.
  for (const auto& component : node.Components()) __builtin_prefetch(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) __builtin_prefetch(&node.Child(i).Components());
  if (!_foreseen) LookAhead(node);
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

void DrawOrder::LookAhead(const Node& node) {
  const std::size_t from = walk.size();
  walk.push_back(&node);
  walk.push_back(&node.Components());
  walk.push_back(node.Components().data());
  for (const auto& component : node.Components()) walk.push_back(component.get());
  for (std::size_t ahead = from + kLookAhead; ahead < walk.size() + kLookAhead; ++ahead) {
    if (ahead < lastWalk.size()) __builtin_prefetch(lastWalk[ahead]);
  }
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
