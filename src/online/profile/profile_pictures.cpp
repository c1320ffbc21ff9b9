/*
 * Turns the names in a profile into pictures, with a fallback for names that have none. Frames and
 * themes are looked up as files by Find, avatars in a table, and the animated frame among the
 * rig's skins.
 */
#include "online/profile/profile_pictures.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/json_record.h"

namespace roost::ProfilePictures {
namespace {

Picture Find(std::string_view folder, std::string_view name, std::string_view first,
             std::string_view ending = "") {
  const auto path = [&](std::string_view chosen) {
    return Format("profile/{0}/{1}{2}", folder, chosen, ending);
  };
  // The name becomes part of a path, so only letters and digits are let through: "../x" gives the
  // first picture without a look at the files. The ending is part of the check, so a theme that
  // lacks one piece borrows that piece from Theme1.
  const bool isPlain = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); });
  return Picture::Load(isPlain && Picture::Exists(path(name)) ? path(name) : path(first));
}

using AvatarTable = std::map<std::string, std::string, std::less<>>;

const AvatarTable& Avatars() {
  // Loaded at the first use and kept from then on.
  static const auto avatars = LoadTable<AvatarTable>("tables/avatars.json");
  return avatars;
}

}  // namespace

Picture Avatar(std::string_view name) {
  const auto found = Avatars().find(name);
  // The table must hold "Avatar01", since at() throws without it.
  return Picture::Load(found != Avatars().end() ? found->second : Avatars().at("Avatar01"));
}

bool HasAvatar(std::string_view name) { return Avatars().contains(name); }

Picture Frame(std::string_view name) { return Find("frames", name, "Frame01"); }
void DressFrame(Rig& frame, std::string_view name) {
  frame.SetSkin(frame.HasSkin(name) ? name : "Frame01");
}

Picture Theme(std::string_view name) { return Find("themes", name, "Theme1"); }

Picture Theme(std::string_view name, ThemeItem item) {
  return Find("themes", name, "Theme1", Format("_{0}", item));
}

}  // namespace roost::ProfilePictures
