/*
 * Reads an SVG file's size, slice borders, ids and use of filters from its XML, and later draws
 * the file or one layer of it with librsvg. `SvgFile::Read` does the first without rasterising;
 * `Rasterise` relies on the `SvgFile` that it refers to, takes the thread's parsed handle and
 * draws through `PaintBitmap`.
 */
#include "platform/render/raster/svg_artwork.h"

#include <librsvg/rsvg.h>

#include <array>
#include <memory>

#include "platform/core/content.h"
#include "platform/core/xml.h"
#include "platform/render/raster/bitmap_canvas.h"

namespace roost {
namespace {

/// Pixels kept around a layer's measured outline, for its soft edge.
constexpr float kInkMargin = 3;

// Commas and spaces both separate, so "0,0 64 32" gives 0, 0, 64 and 32. Any other count, or a
// negative number, is a fault.
std::array<float, 4> FourNumbers(const XmlElement& element, std::string_view attribute) {
  std::string text = element.Require(attribute);
  std::ranges::replace(text, ',', ' ');
  const std::vector<std::string_view> words = Words(text);
  std::array<float, 4> numbers{};
  if (words.size() != numbers.size()) element.FailValue(attribute);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!ParseValue(words[i], numbers[i]) || numbers[i] < 0) element.FailValue(attribute);
  }
  return numbers;
}

// An id on any element, the root included, counts as a layer.
void Survey(const XmlElement& element, SvgFile& file) {
  if (const std::string* id = element.Find("id")) file.layers.insert(*id);
  file.hasFilter |= element.name == "filter";
  for (const XmlElement& child : element.children) Survey(child, file);
}

[[noreturn]] void Fail(const SvgFile& file, GError* error) {
  // The message is copied first, because clearing the error frees it.
  const std::string problem = error ? error->message : "the picture cannot be drawn";
  g_clear_error(&error);
  throw ContentError(file.path, 0, problem);
}

/// The layers of a figure are asked for together, so each thread keeps the last file that it
/// parsed.
RsvgHandle* Parse(const SvgFile& file) {
  thread_local std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(nullptr,
                                                                             g_object_unref);
  thread_local const SvgFile* parsed = nullptr;
  // Files are told apart by address alone, so an `SvgFile` must stay in place and unchanged while
  // it may be drawn. A failed load throws before either variable changes, which keeps them
  // matched.
  if (parsed != &file) {
    GError* error = nullptr;
    RsvgHandle* fresh = rsvg_handle_new_from_file(file.pathOnDisk.c_str(), &error);
    if (!fresh) Fail(file, error);
    handle.reset(fresh);
    parsed = &file;
  }
  return handle.get();
}

}  // namespace

SvgFile SvgFile::Read(const std::string& path) {
  const XmlElement root = LoadXml(path);
  const auto [x, y, width, height] = FourNumbers(root, "viewBox");
  if (x != 0 || y != 0 || width == 0 || height == 0) root.Fail("the viewBox must be \"0 0 W H\"");

  SvgFile file{.path = path, .pathOnDisk = Content::Locate(path), .size = {width, height}};
  if (root.Find("data-slice")) {
    const auto [left, top, right, bottom] = FourNumbers(root, "data-slice");
    if (left + right > width || top + bottom > height) root.Fail("the slice's borders overlap");
    file.slice = {left, top, right, bottom};
  }
  Survey(root, file);
  return file;
}

Bitmap SvgArtwork::Rasterise(float density) const {
  RsvgHandle* handle = Parse(_file);
  const RsvgRectangle viewport{0, 0, _file.size.x, _file.size.y};
  const std::string fragment = "#" + _layer;
  const char* id = _layer.empty() ? nullptr : fragment.c_str();
  GError* error = nullptr;

  Rect area = Bounds();
  // A filter anywhere in the file rules out trimming to the measured ink, which could cut off what
  // the filter paints; the whole picture is drawn instead.
  if (id && !_file.hasFilter) {
    RsvgRectangle ink;
    if (!rsvg_handle_get_geometry_for_layer(handle, id, &viewport, &ink, nullptr, &error)) {
      Fail(_file, error);
    }
    const Vec2 size{static_cast<float>(ink.width), static_cast<float>(ink.height)};
    // SVG counts y down from the top: ink at y 10 and 20 high, in a picture 100 high, has its
    // lower edge at 70.
    const Vec2 corner{static_cast<float>(ink.x), _file.size.y - static_cast<float>(ink.y) - size.y};
    area = area.Intersection(Rect{corner, corner + size}.Grown(Vec2{1, 1} * kInkMargin / density));
  }
  return PaintBitmap(area, density, [&](cairo_t* cairo) {
    // `PaintBitmap` has y up and librsvg draws with y down, so this flips it back: SVG's y 0 lands
    // on the picture's upper edge.
    cairo_translate(cairo, 0, _file.size.y);
    cairo_scale(cairo, 1, -1);
    if (!rsvg_handle_render_layer(handle, cairo, id, &viewport, &error)) Fail(_file, error);
  });
}

}  // namespace roost
