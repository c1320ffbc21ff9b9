/*
 * Traces a font's glyph through cairo once, keeps the outline for the rest of the program, and
 * builds from it white shapes of different thickness on request. Find looks up or traces a glyph,
 * and Shape looks up or makes an artwork that borrows the glyph's path. Neither locks its map, so
 * both belong on one thread, while rasterising only reads.
 */
#include "platform/render/text/glyph.h"

#include <pango/pangocairo.h>

#include <optional>
#include <unordered_map>

#include "platform/render/raster/bitmap_canvas.h"

namespace roost {
namespace {

/// Every glyph is grown a little with a round pen, which softens its corners.
constexpr float kRounding = 0.4F;
constexpr float kGrowthPerWeight = 0.008F;
/// Growth is rounded to this, so that labels of similar sizes share their shapes.
constexpr float kGrowthStep = 0.4F;
constexpr float kEdgeMargin = 4;

class GlyphShape : public Artwork {
 public:
  GlyphShape(const cairo_path_t* path, const Rect& ink, float growth)
      : Artwork(ink.Grown(Vec2{1, 1} * (growth + kEdgeMargin))), _path(path), _growth(growth) {}

  Bitmap Rasterise(float density) const override {
    return PaintBitmap(Bounds(), density, [this](cairo_t* cairo) {
      cairo_scale(cairo, 1, -1);
      cairo_append_path(cairo, _path);
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_fill_preserve(cairo);
      // Half of a stroke falls inside the outline, so twice the growth widens the glyph by the
      // growth itself.
      cairo_set_line_width(cairo, 2 * _growth);
      cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cairo);
    });
  }

 private:
  const cairo_path_t* _path;
  float _growth;
};

std::optional<Glyph> Trace(PangoFont* font, unsigned index, float scale) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cairo = cairo_create(surface);
  cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
  const cairo_glyph_t glyph{index, 0, 0};
  cairo_glyph_path(cairo, &glyph, 1);
  // The path is already laid down, so scaling now only changes the units in which it is read back:
  // at a scale of 2, a point 128 from the origin comes back as 64, as it would for kEm.
  cairo_scale(cairo, scale, scale);
  double left, top, right, bottom;
  cairo_path_extents(cairo, &left, &top, &right, &bottom);
  const Rect ink{{static_cast<float>(left), static_cast<float>(-bottom)},
                 {static_cast<float>(right), static_cast<float>(-top)}};

  std::optional<Glyph> traced;
  if (!ink.IsEmpty()) {
    PangoFontDescription* description = pango_font_describe(font);
    traced.emplace(cairo_copy_path(cairo), ink, pango_font_description_get_weight(description));
    pango_font_description_free(description);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return traced;
}

}  // namespace

Glyph* Glyph::Find(PangoFont* font, unsigned index, float scale) {
  // Never destroyed: a worker thread may still be drawing from it when the program ends.
  static auto* fonts = new std::map<PangoFont*, std::unordered_map<unsigned, std::optional<Glyph>>>;
  const auto [entry, isNewFont] = fonts->try_emplace(font);
  // The reference keeps the font's address from being reused by another font, which would then
  // find these glyphs.
  if (isNewFont) g_object_ref(font);
  auto glyph = entry->second.find(index);
  if (glyph == entry->second.end()) {
    glyph = entry->second.emplace(index, Trace(font, index, scale)).first;
  }
  return glyph->second ? &*glyph->second : nullptr;
}

const Artwork& Glyph::Shape(int weight, float outline) {
  // Weight 900 from a face of 700 with no outline grows by 0.4 + 200 * 0.008 = 2, which is 5
  // steps. A face heavier than asked for is not thinned.
  const float growth = kRounding + std::max(0, weight - _weight) * kGrowthPerWeight + outline;
  const int steps = static_cast<int>(std::lround(growth / kGrowthStep));
  std::unique_ptr<Artwork>& shape = _shapes[steps];
  if (!shape) shape = std::make_unique<GlyphShape>(_path, _ink, steps * kGrowthStep);
  return *shape;
}

}  // namespace roost
