#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/artwork.h"
#include "platform/render/picture.h"

namespace roost {

/// What the game needs to know of an SVG file short of drawing it.
struct SvgFile {
  /// Throws `ContentError`.
  static SvgFile Read(const std::string& path);

  std::string path;
  std::string pathOnDisk;
  Vec2 size;
  Borders slice;
  std::set<std::string, std::less<>> layers;
  /// A filter may paint outside the shapes that it is applied to.
  bool hasFilter = false;
};

/// An SVG file, or one layer of it, with its lower left corner at the origin.
class SvgArtwork : public Artwork {
 public:
  SvgArtwork(std::string_view name, const SvgFile& file, std::string_view layer)
      : Artwork({{}, file.size}), _name(name), _file(file), _layer(layer) {}

  const std::string& Name() const { return _name; }
  const SvgFile& File() const { return _file; }

  Bitmap Rasterise(float density) const override;

 private:
  std::string _name;
  const SvgFile& _file;
  std::string _layer;
};

}  // namespace roost
