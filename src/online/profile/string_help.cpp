/*
 * Writes and reads a display name whose parts stand at fixed distances from its first "#". The
 * field constants hold that layout for both directions: `Pack` turns a value into exactly its
 * field's width, and `Unpack` cuts the same stretch out again. Pictures that cannot be read fall
 * back to a default, counts to an empty string. No state is kept, so the getters work in any
 * order.
 */
#include "online/profile/string_help.h"

#include <algorithm>
#include <optional>

#include "platform/core/parse.h"
#include "platform/core/utf8.h"

namespace roost::StringHelp {
namespace {

constexpr char kSeparator = '#';
/// What a count holds while it is not known yet; it keeps its field's width.
constexpr char kUnknown = '-';

struct Field {
  /// From the separator.
  std::size_t offset;
  std::size_t width;
  /// What stands before the number in the unpacked value.
  std::string_view prefix = "";
};

// The "#" itself is offset 0, and each offset is the one before plus its width: wins start at 5 +
// 2 = 7, areas at 7 + 5 = 12. A changed width moves the fields after it, and names packed earlier
// would then be misread.
constexpr Field kAvatar{1, 2, "Avatar"};
constexpr Field kFrame{3, 2, "Frame"};
constexpr Field kTheme{5, 2, "Theme"};
constexpr Field kWins{7, 5};
constexpr Field kAreas{12, 2};
constexpr Field kSkins{14, 2};

// True for empty text as well, so an empty value packs as zeros.
bool IsDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsUnknown(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c == kUnknown; });
}

/// Digits, or zeros and then the unknown mark, as "00---".
bool IsCount(std::string_view text) {
  const std::size_t zeros = std::min(text.find_first_not_of('0'), text.size());
  return IsDigits(text) || IsUnknown(text.substr(zeros));
}

std::string WithoutLeadingZeros(std::string_view digits) {
  // "00125" gives "125" and "00---" gives "---". Zeros alone give "", as `min` turns the failed
  // search into the full length.
  return std::string(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));
}

/// A count that is not known, "---", packs as zeros and dashes and keeps its field's width.
std::string Pack(const Field& field, std::string_view value) {
  if (value.starts_with(field.prefix)) value.remove_prefix(field.prefix.size());
  const std::string digits = IsUnknown(value)
                                 ? std::string(std::min(value.size(), field.width), kUnknown)
                             : IsDigits(value) ? WithoutLeadingZeros(value)
                                               : "";
  // Leading zeros are gone by now, so "007" fits a width of 2 as "07" while "100" becomes "99".
  // Without this test the subtraction below would wrap round.
  if (digits.size() > field.width) return std::string(field.width, '9');
  return std::string(field.width - digits.size(), '0') + digits;
}

std::optional<std::string> Unpack(const Field& field, std::string_view packed) {
  const std::size_t separator = packed.find(kSeparator);
  // "Anna#010101" has 7 characters from the "#" on: enough for the theme at 5 + 2, too few for the
  // wins at 7 + 5.
  if (separator == packed.npos || packed.size() - separator < field.offset + field.width) return {};
  return std::string(packed.substr(separator + field.offset, field.width));
}

std::optional<std::string> UnpackPicture(const Field& field, std::string_view packed) {
  std::optional<std::string> digits = Unpack(field, packed);
  if (!digits || !IsDigits(*digits)) return {};
  return digits;
}

std::string UnpackCount(const Field& field, std::string_view packed) {
  const std::optional<std::string> count = Unpack(field, packed);
  return count && IsCount(*count) ? WithoutLeadingZeros(*count) : "";
}

}  // namespace

std::string GetNameToSave(std::string_view nameInGame, std::string_view avatarInGame,
                          std::string_view frameInGame, std::string_view themeInGame,
                          std::string_view firstTryWin, std::string_view areaComplete,
                          std::string_view skinOwner) {
  // The name is cut at its own first "#", or readers would take that one for the separator. The
  // parts carry no labels, so their order here must match the offsets.
  return GetNameInGame(nameInGame) + kSeparator + Pack(kAvatar, avatarInGame) +
         Pack(kFrame, frameInGame) + Pack(kTheme, themeInGame) + Pack(kWins, firstTryWin) +
         Pack(kAreas, areaComplete) + Pack(kSkins, skinOwner);
}

std::string GetNameInGame(std::string_view packed) {
  return Utf8::Sanitise(Trim(packed.substr(0, packed.find(kSeparator))));
}

std::string GetAvatarInGame(std::string_view packed) {
  return std::string(kAvatar.prefix) + UnpackPicture(kAvatar, packed).value_or("01");
}

std::string GetFrameInGame(std::string_view packed) {
  return std::string(kFrame.prefix) + UnpackPicture(kFrame, packed).value_or("01");
}

std::string GetThemeInGame(std::string_view packed) {
  // The theme drops its leading zero, "02" giving "Theme2", where avatar and frame keep both
  // digits.
  return std::string(kTheme.prefix) +
         WithoutLeadingZeros(UnpackPicture(kTheme, packed).value_or("1"));
}

std::string GetFirstTryWinInGame(std::string_view packed) { return UnpackCount(kWins, packed); }
std::string GetAreaCompleteInGame(std::string_view packed) { return UnpackCount(kAreas, packed); }
std::string GetSkinOwnerInGame(std::string_view packed) { return UnpackCount(kSkins, packed); }

}  // namespace roost::StringHelp
