/*
 * Draws a white disc through `PaintBitmap` and shares a single instance of it, made on the first
 * call.
 */
#include "platform/render/raster/disc.h"

#include <cairo.h>

#include "platform/render/raster/bitmap_canvas.h"

namespace roost {
namespace {

class DiscArtwork : public Artwork {
 public:
  DiscArtwork() : Artwork(Rect{}.Grown(Vec2{kDiscRadius, kDiscRadius} * 1.5F)) {}

  Bitmap Rasterise(float density) const override {
    return PaintBitmap(Bounds(), density, [](cairo_t* cairo) {
      cairo_arc(cairo, 0, 0, kDiscRadius, 0, 2 * kPi);
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_fill(cairo);
    });
  }
};

}  // namespace

const Artwork& Disc() {
  // Never deleted, so the reference stays valid even while other statics are destroyed.
  static const Artwork* disc = new DiscArtwork;
  return *disc;
}

}  // namespace roost
