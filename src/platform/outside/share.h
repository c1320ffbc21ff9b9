#pragma once

#include <string>

/// The device's share sheet, through which the player sends a text to a friend.
namespace roost::Share {

/// Offers `address` under `subject` to the player's other apps, without waiting. A game without a
/// window only records the request.
void Open(const std::string& subject, const std::string& address);

}  // namespace roost::Share
