/*
 * Looks up SVG pictures by name and keeps every parsed file and finished picture for the rest of
 * the run. `Load`, `Exists` and `ParseValue` share that library through `Find`, so a picture that
 * one of them has found costs the others only a map lookup.
 */
#include "platform/render/picture.h"

#include <map>

#include "platform/core/content.h"
#include "platform/core/fault.h"
#include "platform/core/parse.h"
#include "platform/render/raster/svg_artwork.h"

namespace roost {
namespace {

struct Library {
  std::map<std::string, SvgFile> files;
  std::map<std::string, SvgArtwork, std::less<>> pictures;
};

/// Never destroyed: a worker thread may still be drawing from it when the program ends.
Library& TheLibrary() {
  static auto* library = new Library;
  return *library;
}

/// Throws `ContentError`.
const SvgArtwork& Find(std::string_view name) {
  auto& [files, pictures] = TheLibrary();
  if (const auto known = pictures.find(name); known != pictures.end()) return known->second;

  // "bird#wing" means the layer "wing" of "art/bird.svg"; without a '#' the whole name is the
  // file's.
  const std::size_t hash = name.find('#');
  const std::string path = "art/" + std::string(name.substr(0, hash)) + ".svg";
  auto file = files.find(path);
  // Layers of one file share a single parse. If reading throws, nothing is stored, and the next
  // lookup reads again.
  if (file == files.end()) file = files.emplace(path, SvgFile::Read(path)).first;

  const std::string_view layer = hash == name.npos ? "" : name.substr(hash + 1);
  if (hash != name.npos && !file->second.layers.contains(layer)) {
    throw ContentError(path, 0, "there is no layer \"" + std::string(layer) + "\"");
  }
  // Map nodes never move, so the address that a `Picture` holds stays valid as others are added.
  return pictures.try_emplace(std::string(name), name, file->second, layer).first->second;
}

}  // namespace

Picture Picture::Load(std::string_view name) {
  Picture picture;
  // When `Find` throws, the assignment does not happen and `picture` stays empty.
  Guarded([&] { picture = Picture(&Find(name)); });
  return picture;
}

bool Picture::Exists(std::string_view name) {
  try {
    Find(name);
    return true;
  } catch (const ContentError&) {
    // A malformed file is there all the same: loading it reports what is wrong, and where.
    return Content::Exists("art/" + std::string(name) + ".svg");
  }
}

const std::string& Picture::Name() const {
  static const std::string kNone;
  return _art ? _art->Name() : kNone;
}

Vec2 Picture::Size() const { return _art ? _art->File().size : Vec2{}; }

Borders Picture::Slice() const { return _art ? _art->File().slice : Borders{}; }

const Artwork* Picture::GetArtwork() const { return _art; }

bool ParseValue(std::string_view text, Picture& value) {
  const std::string_view name = Trim(text);
  // An unknown name leaves `value` untouched, while blank text is valid and sets the empty
  // picture.
  if (!name.empty() && !Picture::Exists(name)) return false;
  value = name.empty() ? Picture() : Picture::Load(name);
  return true;
}

}  // namespace roost
