#pragma once

#include <string>
#include <variant>

#include "platform/core/geometry.h"

namespace roost {

/// What the game's command line asks for. An empty value means the default.
struct LaunchOptions {
  std::string data;
  std::string content;
  std::string backend;
  std::string language;
  Vec2 size;
  bool offline = false;
  /// Quit once the first complete frame is shown, so that the start can be timed.
  bool toFirstFrame = false;
};

/// The options; or an exit status, once it has printed the help, the version or what is wrong.
std::variant<LaunchOptions, int> ReadLaunchOptions(int argc, const char* const* argv);

}  // namespace roost
