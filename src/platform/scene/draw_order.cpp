#include "platform/scene/draw_order.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/core/frame_workers.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr std::size_t kUsualSurfaceCount = 512;
/// A subtree of fewer nodes than this is walked by one thread: enough to repay taking it.
constexpr int kNodesInPart = 24;

/// A subtree of the stage that one thread walks, or the surfaces of a node above them.
struct Part {
  const Node* node = nullptr;
  Appearance parent;
  std::vector<PlacedSurface> surfaces;
};

/// The parts of the latest walk of the stage, in tree order: the first `partsUsed`. They are kept
/// so that their lists keep their room from frame to frame.
std::vector<Part> parts;
std::size_t partsUsed = 0;
/// The nodes shared out, in tree order.
std::vector<const Node*> spread;

/// Surfaces drawn on one thread at a time.
constexpr std::size_t kSurfacesInSlice = 16;

/// What a slice of the draw order drew, and where in it the surfaces that draw on the game's
/// thread go. Kept, as `parts` are.
struct DrawnSlice {
  DrawList list;
  /// The place of each in the draw order, and how many items of `list` come before it.
  std::vector<std::pair<std::size_t, std::size_t>> waiting;
};
std::vector<DrawnSlice> drawnSlices;

bool IsDrawn(const Appearance& look) { return look.draw.alpha > 0 && !look.draw.clip.IsEmpty(); }

void DrawPlaced(const PlacedSurface& placed, DrawList& list) {
  Guarded([&] { placed.surface->Draw(list, placed.appearance.draw, placed.appearance.rect); });
}

/// Draws the surfaces from `begin` to `end` of the draw order into `slice`, leaving a place for
/// each that draws on the game's thread.
void DrawSlice(std::span<const PlacedSurface> surfaces, std::size_t begin, std::size_t end,
               DrawnSlice& slice) {
  slice.list.Clear();
  slice.waiting.clear();
  for (std::size_t i = begin; i < end; ++i) {
    const PlacedSurface& placed = surfaces[i];
    if (!IsDrawn(placed.appearance)) continue;
    if (placed.surface->DrawsOnAnyThread()) {
      DrawPlaced(placed, slice.list);
    } else {
      slice.waiting.emplace_back(i, slice.list.Items().size());
    }
  }
}

/// Adds the enabled surfaces of `node` to `into`, having those that will be drawn prepared.
void Place(const Node& node, const Appearance& look, std::vector<PlacedSurface>& into) {
  for (const auto& component : node.Components()) {
    Surface* surface = component->AsSurface();
    if (!surface || !surface->IsEnabled()) continue;
    into.push_back({surface, look});
    if (IsDrawn(look)) Guarded([&] { surface->Prepare(); });
  }
}

Part& NextPart(const Node* node, const Appearance& parent) {
  if (partsUsed == parts.size()) parts.emplace_back();
  Part& part = parts[partsUsed++];
  part.node = node;
  part.parent = parent;
  part.surfaces.clear();
  return part;
}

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

/// Joins `runs`, which follow one another in tree order, into `into`, sorted by layer, screen and
/// order, keeping tree order among equals. A placed surface is large, so the ranks are sorted on
/// their own, and each surface then moves once, straight from where it was collected.
void JoinInDrawOrder(std::span<const std::span<const PlacedSurface>> runs,
                     std::vector<PlacedSurface>& into) {
  // Shared by every order, so that sorting allocates nothing from frame to frame.
  static std::vector<unsigned __int128> ranks;
  static std::vector<const PlacedSurface*> collected;
  ranks.clear();
  collected.clear();
  for (const std::span<const PlacedSurface> run : runs) {
    for (const PlacedSurface& placed : run) {
      ranks.push_back(RankOf(placed, collected.size()));
      collected.push_back(&placed);
    }
  }
  // The place breaks every tie, so an unstable sort keeps tree order. It stays whole in 32 bits:
  // a tree of four billion surfaces would not fit in memory.
  if (!std::ranges::is_sorted(ranks)) std::ranges::sort(ranks);
  into.clear();
  into.reserve(std::max(collected.size(), kUsualSurfaceCount));
  for (const unsigned __int128 rank : ranks) {
    into.push_back(*collected[static_cast<std::uint32_t>(rank)]);
  }
}

Appearance StageAppearance() {
  Appearance stage{.rect = Stage::Root().LocalRect()};
  stage.draw.alpha = 1;
  stage.draw.clip = stage.rect;
  return stage;
}

}  // namespace

DrawOrder::DrawOrder(const Node& screen) : _foreseen(&screen) {
  std::vector<PlacedSurface> collected;
  Collect(screen, StageAppearance(), collected);
  const std::span<const PlacedSurface> run = collected;
  JoinInDrawOrder({&run, 1}, _surfaces);
}

DrawOrder::DrawOrder() {
  // The walk reads a few bytes of each node and component, scattered over the heap and rarely
  // still cached after the driver drew the frame before: on several threads, the waits overlap.
  partsUsed = 0;
  spread.clear();
  Appearance stage = StageAppearance();
  for (const Node* screen : Screens::All()) {
    Spread(*screen, stage);
    ++stage.screen;
  }
  Spread(Stage::Persistent(), stage);
  FrameWorkers::ForEach(partsUsed, 1, [this](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      Part& part = parts[i];
      if (part.node) part.node->_walked = Collect(*part.node, part.parent, part.surfaces);
    }
  });
  // A node shared out met itself and what its children met.
  for (auto node = spread.rbegin(); node != spread.rend(); ++node) {
    (*node)->_walked = 1;
    for (int i = 0; i < (*node)->ChildCount(); ++i) (*node)->_walked += (*node)->Child(i)._walked;
  }
  static std::vector<std::span<const PlacedSurface>> runs;
  runs.clear();
  for (std::size_t i = 0; i < partsUsed; ++i) runs.emplace_back(parts[i].surfaces);
  JoinInDrawOrder(runs, _surfaces);
}

std::optional<Appearance> DrawOrder::Look(const Node& node, const Appearance& parent) const {
  const bool active = _foreseen ? &node == _foreseen || node.IsActiveSelf() : node.IsActive();
  if (!active) return std::nullopt;
  // Asking for all of them at once waits once, not once each.
  for (const auto& component : node.Components()) __builtin_prefetch(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) __builtin_prefetch(&node.Child(i).Components());
  Appearance look = parent;
  look.rect = node.RectWithin(parent.rect);
  look.draw.transform = parent.draw.transform * node.TransformWithin(parent.rect);
  for (const auto& component : node.Components()) {
    if (component->IsEnabled()) component->Restyle(look);
  }
  if (!look.present || look.draw.transform.Determinant() == 0) return std::nullopt;
  return look;
}

int DrawOrder::Collect(const Node& node, const Appearance& parent,
                       std::vector<PlacedSurface>& into) const {
  const std::optional<Appearance> look = Look(node, parent);
  if (!look) return node.IsActive() ? 1 : 0;
  Place(node, *look, into);
  int met = 1;
  for (int i = 0; i < node.ChildCount(); ++i) met += Collect(node.Child(i), *look, into);
  return met;
}

void DrawOrder::Spread(const Node& node, const Appearance& parent) const {
  if (node._walked < kNodesInPart || !node.IsActive()) {
    NextPart(&node, parent);
    return;
  }
  spread.push_back(&node);
  const std::optional<Appearance> look = Look(node, parent);
  if (!look) return;
  Place(node, *look, NextPart(nullptr, *look).surfaces);
  for (int i = 0; i < node.ChildCount(); ++i) Spread(node.Child(i), *look);
}

void DrawOrder::Draw(DrawList& list) const {
  if (!FrameWorkers::Sharing()) {
    for (const PlacedSurface& placed : _surfaces) {
      if (IsDrawn(placed.appearance)) DrawPlaced(placed, list);
    }
    return;
  }
  // Most surfaces draw on any thread, each slice of them into a list of its own; the lists are
  // then joined in order, and the surfaces that draw on the game's thread drawn in their places.
  const std::size_t slices = (_surfaces.size() + kSurfacesInSlice - 1) / kSurfacesInSlice;
  if (drawnSlices.size() < slices) drawnSlices.resize(slices);
  FrameWorkers::ForEach(_surfaces.size(), kSurfacesInSlice,
                        [this](std::size_t begin, std::size_t end) {
                          DrawSlice(_surfaces, begin, end, drawnSlices[begin / kSurfacesInSlice]);
                        });
  for (std::size_t i = 0; i < slices; ++i) {
    const std::span<const DrawItem> drawn = drawnSlices[i].list.Items();
    std::size_t joined = 0;
    for (const auto& [surface, before] : drawnSlices[i].waiting) {
      list.Add(drawn.subspan(joined, before - joined));
      joined = before;
      DrawPlaced(_surfaces[surface], list);
    }
    list.Add(drawn.subspan(joined));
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
