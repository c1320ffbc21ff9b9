/*
 * Hands out a set's pictures from a map that is filled from the set's XML on the first request and
 * kept for the life of the program.
 */
#include "platform/render/text/sprite_set.h"

#include <map>

#include "platform/core/fault.h"
#include "platform/core/xml.h"

namespace roost {

Picture InlineSprite(const std::string& set, int index) {
  static std::map<std::string, std::map<int, Picture>> sets;
  const auto [entry, isNewSet] = sets.try_emplace(set);
  std::map<int, Picture>& sprites = entry->second;
  if (isNewSet) {
    Guarded([&] {
      for (const XmlElement& sprite : LoadXml("art/sprites/" + set + ".xml").children) {
        sprite.AllowOnly({"index", "src"});
        sprites[sprite.Require<int>("index")] = sprite.Get("src", Picture());
      }
    });
  }
  // A missing index is entered as an empty picture, so its fault is raised only once.
  const auto [sprite, isMissing] = sprites.try_emplace(index);
  if (isMissing) Fault("The sprite set \"" + set + "\" has no sprite " + std::to_string(index));
  return sprite->second;
}

}  // namespace roost
