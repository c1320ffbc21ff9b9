/*
 * Lets a callback draw through cairo straight into the memory of a new bitmap. The canvas is
 * scaled and flipped beforehand, so the callback works in artwork units with y up.
 */
#include "platform/render/raster/bitmap_canvas.h"

#include <cairo.h>

#include <memory>

namespace roost {

Bitmap PaintBitmap(const Rect& area, float density, const std::function<void(cairo_t*)>& paint) {
  if (area.IsEmpty()) return {};
  const auto pixelsFor = [&](float length) {
    return std::max(1, static_cast<int>(std::lround(length * density)));
  };
  Bitmap bitmap{.width = pixelsFor(area.Width()), .height = pixelsFor(area.Height()), .area = area};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                          bitmap.width * sizeof(std::uint32_t)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                 cairo_destroy);
  // The scale comes from the rounded size, not from `density`, so the area fills the bitmap
  // exactly: 10.3 units at density 1 become 10 pixels.
  cairo_scale(cairo.get(), bitmap.width / double{area.Width()},
              -bitmap.height / double{area.Height()});
  cairo_translate(cairo.get(), -area.min.x, -area.max.y);
  paint(cairo.get());
  // Finishing writes out pending drawing and ends cairo's use of the pixels before they are
  // returned.
  cairo_surface_finish(surface.get());
  return bitmap;
}

}  // namespace roost
