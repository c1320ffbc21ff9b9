#pragma once

#include <string>

/// The player's web browser.
namespace roost::Browser {

/// Opens an http or https address, without waiting. Anything else is refused and gives false, an
/// empty setting included. A game without a window only records the request.
bool Open(const std::string& address);

}  // namespace roost::Browser
