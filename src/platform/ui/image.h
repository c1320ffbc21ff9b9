#pragma once

#include "platform/render/picture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image_geometry.h"

namespace roost {

/// A picture in its node's rectangle, or without one a plain rectangle of its colour. A picture
/// with borders is drawn in nine slices.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  Fit fit = Fit::Contain;
  /// Scales the borders of a sliced picture, and the tiles of a tiled one.
  float sliceScale = 1;
  bool tiled = false;
  Fill fill = Fill::None;
  Blend blend = Blend::Normal;
  bool grey = false;

  Picture GetPicture() const { return _picture; }
  /// The node keeps its size, unless it has none yet.
  void SetPicture(Picture picture);
  void SetNativeSize();

  float FillAmount() const { return _fillAmount; }
  /// From 0 to 1.
  void SetFillAmount(float amount);

  void Draw(DrawList& list, const DrawState& state, Rect rect) override;

 protected:
  void Bind(Binder& bind) override;

 private:
  void SizeIfUnsized();
  void DrawPart(DrawList& list, const DrawState& state, const Rect& source, const Rect& target,
                const Rect& shown, float detail) const;
  void DrawSlices(DrawList& list, const DrawState& state, const Rect& rect) const;
  void DrawTiles(DrawList& list, const DrawState& state, const Rect& rect) const;
  void DrawDial(DrawList& list, const DrawState& state, const Rect& target) const;

  Picture _picture;
  float _fillAmount = 1;
};

}  // namespace roost
