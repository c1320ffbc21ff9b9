/*
 * Turns the command line into LaunchOptions with CLI11, which writes each option straight into the
 * struct as it parses. ReadSize checks the one value that needs a parser of its own. Its
 * ValidationError is a kind of ParseError, so a bad size ends in the same handler as an unknown
 * option.
 */
#include "platform/launch_options.h"

#include <CLI/CLI.hpp>

#include "platform/core/device.h"
#include "platform/core/parse.h"
#include "platform/storage/data_folder.h"

namespace roost {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

Vec2 ReadSize(const std::string& text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  int width = 0, height = 0;
  // The shorter side is held to the lower bound and the longer to the upper, so both are in range:
  // 540x960 passes, 99x960 does not.
  if (sides.size() != 2 || !ParseValue(sides[0], width) || !ParseValue(sides[1], height) ||
      std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
    throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 540x960");
  }
  return Vec2(width, height);
}

}  // namespace

std::variant<LaunchOptions, int> ReadLaunchOptions(int argc, const char* const* argv) {
  // The default path is filled in before the options are declared, as capture_default_str copies
  // it into the help text there.
  LaunchOptions options{.data = DataFolder::DefaultPath()};
  CLI::App app("Roost: sort the birds between the branches.", "roost");
  app.set_version_flag("--version", "Roost " + Device::AppVersion());
  app.add_option("--data", options.data, "Where progress is saved")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--content", options.content, "The game's layouts, art, sounds and texts")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--backend", options.backend, "Accounts and boards; players may share one file")
      ->type_name("FILE");
  app.add_option("--lang", options.language, "The device's language, such as EN or JA")
      ->type_name("CODE");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ReadSize(text); },
         "The window's size, such as 540x960")
      ->type_name("WxH");
  app.add_flag("--offline", options.offline, "Play as if there were no network");
  app.add_flag("--first-frame", options.toFirstFrame,
               "Quit once the first complete frame is shown, printing the steady clock's "
               "nanoseconds then");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Requests for help or the version arrive here too; for those the status is 0.
    return app.exit(error);
  }
  // The cast matters: toupper is undefined for a negative char.
  for (char& letter : options.language) letter = std::toupper(static_cast<unsigned char>(letter));
  return options;
}

}  // namespace roost
