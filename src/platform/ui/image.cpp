/*
 * Draws a picture, or a plain rectangle when there is none, by the route that Draw picks: tiles
 * come before slices, then a dial or one fitted piece. All but the dial and the plain rectangle go
 * through DrawPart, which trims a piece to what is shown and passes on its corners in picture
 * coordinates, with the mapping onto the node. The dial cuts wedges instead.
 */
#include "platform/ui/image.h"

#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kQuarterTurn = 0.25F;
constexpr float kSmallestTile = 4;
/// The width of the strip that stretches when a picture's borders meet in its middle.
constexpr float kThinnestSlice = 0.25F;

/// The four lines that cut `from`..`to` into a border, a middle and a border.
std::array<float, 4> Cuts(float from, float to, float first, float last) {
  return {from, from + first, to - last, to};
}

}  // namespace

ROOST_COMPONENT(Image);

void Image::Bind(Binder& bind) {
  bind.Field("src", _picture);
  bind.Field("fit", fit);
  bind.Field("sliceScale", sliceScale);
  bind.Field("tiled", tiled);
  bind.Field("fill", fill);
  bind.Field("fillAmount", _fillAmount);
  bind.Field("blend", blend);
  bind.Field("grey", grey);
  // Sends the bound amount through the setter, which brings it into range.
  SetFillAmount(_fillAmount);
  SizeIfUnsized();
}

void Image::SetPicture(Picture picture) {
  _picture = picture;
  SizeIfUnsized();
}

void Image::SizeIfUnsized() {
  const Node& node = GetNode();
  // Anchors that lie apart stretch the node, so there a zero `sizeDelta` does not mean that a size
  // is missing.
  if (node.sizeDelta == Vec2{} && node.anchorMin == node.anchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
  if (_picture) GetNode().SetSize(_picture.Size());
}

// The comparison also turns a NaN into 0.
void Image::SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.F) : 0; }

void Image::Draw(DrawList& list, const DrawState& state, Rect rect) {
  if (rect.IsEmpty()) return;
  if (!_picture) return list.AddRect(state, FilledPart(fill, _fillAmount, rect), color, blend);
  if (tiled) return DrawTiles(list, state, rect);
  if (_picture.IsSliced()) return DrawSlices(list, state, rect);

  const Rect target = FitInto(fit, _picture.Size(), rect);
  if (fill == Fill::Radial && _fillAmount < 1) return DrawDial(list, state, target);
  // A covering picture reaches past `rect`. The intersection crops it, and makes a straight fill
  // run over the visible part instead of the whole picture.
  DrawPart(list, state, {{}, _picture.Size()}, target,
           FilledPart(fill, _fillAmount, target.Intersection(rect)), 0);
}

void Image::DrawPart(DrawList& list, const DrawState& state, const Rect& source, const Rect& target,
                     const Rect& shown, float detail) const {
  const Rect visible = target.Intersection(shown);
  if (visible.IsEmpty() || source.IsEmpty()) return;
  // Maps the visible part back into the picture: if 0 to 50 shows of a target 100 wide, a source
  // 40 wide is cut to 0 to 20.
  const Rect piece = visible == target ? source : Stretching(target, source).Bounds(visible);
  list.AddPiece(state, _picture.GetArtwork(), CornersOf(piece), Stretching(source, target),
                {color, blend, grey}, detail);
}

void Image::DrawSlices(DrawList& list, const DrawState& state, const Rect& rect) const {
  const Vec2 size = _picture.Size();
  const auto [left, top, right, bottom] = _picture.Slice();
  // Both axes shrink together, so that round corners stay round.
  float scale = sliceScale;
  // Borders of 20 and 20 in a width of 30 get a scale of 0.75 and just meet. Without borders the
  // check avoids a division by zero.
  if (left + right > 0) scale = std::min(scale, rect.Width() / (left + right));
  if (top + bottom > 0) scale = std::min(scale, rect.Height() / (top + bottom));

  // In a picture 40 wide with borders of 20 and 20, the right one gives way to 19.75, which leaves
  // 0.25 to stretch.
  const auto fromX = Cuts(0, size.x, left, std::min(right, size.x - left - kThinnestSlice));
  const auto fromY = Cuts(0, size.y, bottom, std::min(top, size.y - bottom - kThinnestSlice));
  const auto toX = Cuts(rect.min.x, rect.max.x, left * scale, right * scale);
  const auto toY = Cuts(rect.min.y, rect.max.y, bottom * scale, top * scale);
  const Rect shown = FilledPart(fill, _fillAmount, rect);
  // A bar that grows from nothing must not begin with a bitmap of a few pixels.
  const float detail = std::max(scale, sliceScale / 2);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      DrawPart(list, state, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}},
               {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}, shown, detail);
    }
  }
}

void Image::DrawTiles(DrawList& list, const DrawState& state, const Rect& rect) const {
  const Vec2 scaled = _picture.Size() * sliceScale;
  // Without this floor a scale of 0 would give tiles of no size, and the loops below would never
  // end.
  const Vec2 tile{std::max(scaled.x, kSmallestTile), std::max(scaled.y, kSmallestTile)};
  const Rect shown = FilledPart(fill, _fillAmount, rect);
  // The last tiles may run over the edge, where `shown` trims them: a width of 100 takes four
  // tiles of 30, the last showing 10.
  for (int row = 0; row * tile.y < rect.Height(); ++row) {
    for (int column = 0; column * tile.x < rect.Width(); ++column) {
      const Vec2 corner = rect.min + Vec2{column * tile.x, row * tile.y};
      DrawPart(list, state, {{}, _picture.Size()}, {corner, corner + tile}, shown, 0);
    }
  }
}

void Image::DrawDial(DrawList& list, const DrawState& state, const Rect& target) const {
  const Rect whole{{}, _picture.Size()};
  // An amount of 0.6 takes three wedges, 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.6, as a wedge may
  // span a quarter at most.
  for (float from = 0; from < _fillAmount; from += kQuarterTurn) {
    list.AddPiece(state, _picture.GetArtwork(),
                  Wedge(whole, from, std::min(from + kQuarterTurn, _fillAmount)),
                  Stretching(whole, target), {color, blend, grey});
  }
}

}  // namespace roost
