#pragma once

#include <string_view>

#include "platform/animation/rig.h"
#include "platform/render/picture.h"

/// The pictures of a public profile, by the names that it holds. Other players choose those names,
/// so one that we have no picture for gives the first of its kind.
namespace roost::ProfilePictures {

/// The pieces in which a theme dresses the profile card and its editor.
enum class ThemeItem { BG, Btn, Flag, RuyBang };

Picture Avatar(std::string_view name);
bool HasAvatar(std::string_view name);
/// The still ring around an avatar. The rig profile/frame has a skin of the same name.
Picture Frame(std::string_view name);
/// Puts the rig profile/frame in the frame of that name, or in the first.
void DressFrame(Rig& frame, std::string_view name);
/// The theme's swatch.
Picture Theme(std::string_view name);
Picture Theme(std::string_view name, ThemeItem item);

}  // namespace roost::ProfilePictures
