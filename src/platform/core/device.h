#pragma once

#include <string>

/// What the game may ask about the machine and about itself.
namespace roost::Device {

/// The device's language as two capitals, such as "EN": from the locale unless it was set.
std::string Language();
void SetLanguage(std::string code);

/// The game's version, such as "1.0.0".
std::string AppVersion();

}  // namespace roost::Device
