#pragma once

#include <string>
#include <string_view>

/// Packs a public profile into a display name, since that is what a board gives for each row:
///
///     Anna#07 03 02 00125 04 11   avatar, frame, theme, first-try wins, areas, skins; no blanks
///     Anna#07 03 02 00--- -- --   counts not known yet
///
/// The decoders take any text. A part that is cut short, or is neither digits nor zeros and then
/// dashes, counts as missing.
namespace roost::StringHelp {

/// A count that is not known, "---", packs as dashes, as wide as its field allows. What is no
/// number packs as zeros, and a number too wide for its field as nines.
std::string GetNameToSave(std::string_view nameInGame, std::string_view avatarInGame,
                          std::string_view frameInGame, std::string_view themeInGame,
                          std::string_view firstTryWin, std::string_view areaComplete,
                          std::string_view skinOwner);

/// The visible name: all before the first "#", without the blanks around it.
std::string GetNameInGame(std::string_view packed);

/// Each gives the first of its kind when the part is missing.
std::string GetAvatarInGame(std::string_view packed);
std::string GetFrameInGame(std::string_view packed);
std::string GetThemeInGame(std::string_view packed);

/// Each is empty when the part is missing or 0, and dashes while the count is not known.
std::string GetFirstTryWinInGame(std::string_view packed);
std::string GetAreaCompleteInGame(std::string_view packed);
std::string GetSkinOwnerInGame(std::string_view packed);

}  // namespace roost::StringHelp
