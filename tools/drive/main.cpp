/*
 * Reads the command line, starts a driver and feeds it commands line by line from a script or from
 * standard input. Each command is answered with one line of JSON on standard output, while
 * complaints go to standard error. The exit status tells success, a failed command or fatal error,
 * and bad usage apart.
 */
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "platform/core/fault.h"

namespace roost {
namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a wrong command line from a failed command.
constexpr int kBadUsage = 2;
constexpr const char* kUsage =
    "usage: roost-drive [--data DIR] [--content DIR] [--backend FILE] [--seed N]\n"
    "                   [--now 2025-03-05T10:00:00] [--lang EN] [--size 1080x1920] [--offline]\n"
    "                   [SCRIPT]\n";

// Accepts exactly two sides of at least 1: 1080x1920 passes, while 1080 and 1080x0 do not.
bool ReadSize(std::string_view text, Vec2& size) {
  const auto sides = Split(text, 'x');
  return sides.size() == 2 && ParseValue(sides[0], size.x) && ParseValue(sides[1], size.y) &&
         size.x >= 1 && size.y >= 1;
}

// Returns false for an unknown name as well as for a bad value, which is why Main has one message
// for both.
bool ReadOption(std::string_view name, std::string_view value, DriverOptions& options) {
  if (name == "--data") return ParseValue(value, options.data);
  if (name == "--content") return ParseValue(value, options.content);
  if (name == "--backend") return ParseValue(value, options.backend);
  if (name == "--seed") return ParseValue(value, options.seed);
  if (name == "--now") return ParseValue(value, options.now);
  if (name == "--lang") return ParseValue(value, options.language);
  return name == "--size" && ReadSize(value, options.size);
}

/// A script stops at its first failure. Commands from standard input go on, since whoever sends
/// them reads each answer.
int RunCommands(Driver& driver, std::istream& input, bool isScript) {
  int status = EXIT_SUCCESS;
  for (std::string line; std::getline(input, line);) {
    if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
    Json reply;
    try {
      reply = driver.Execute(line);
    } catch (const FatalError& error) {
      // Whoever reads the answers learns why the game ended before it goes.
      const Json::Object last{{"ok", false}, {"faults", FaultCount()}, {"error", error.what()}};
      // The flush by endl matters: a program that waits on a pipe for the answer would otherwise
      // hang.
      std::cout << Json(last).ToString() << std::endl;
      throw;
    }
    std::cout << reply.ToString() << std::endl;
    if (reply["ok"].AsBool()) continue;
    // Later successes do not reset this, so one failed line makes the whole run fail.
    status = EXIT_FAILURE;
    std::cerr << "roost-drive: failed at: " << line << std::endl;
    if (isScript) break;
  }
  return status;
}

int Main(const std::vector<std::string_view>& arguments) {
  DriverOptions options;
  std::string scriptPath;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--help") {
      std::cout << kUsage;
      return EXIT_SUCCESS;
    }
    if (word == "--offline") {
      options.offline = true;
    } else if (!word.starts_with('-') && scriptPath.empty()) {
      // Only the first bare word is the script. A second one falls through to the option branch,
      // where no name matches it.
      scriptPath = word;
    } else if (++i == arguments.size() || !ReadOption(word, arguments[i], options)) {
      std::cerr << "roost-drive: " << word << " is unknown or lacks a valid value\n" << kUsage;
      return kBadUsage;
    }
  }

  std::ifstream script(scriptPath);
  // Without a path the stream is not open either, so the path is tested first.
  if (!scriptPath.empty() && !script) throw FatalError("cannot read " + scriptPath);
  Driver driver(options);
  return scriptPath.empty() ? RunCommands(driver, std::cin, false)
                            : RunCommands(driver, script, true);
}

}  // namespace
}  // namespace roost

int main(int argc, char** argv) {
  try {
    return roost::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "roost-drive: " << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}
