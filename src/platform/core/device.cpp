/*
 * Keeps the screen metrics and the chosen language in plain globals without a lock, and works the
 * language code out afresh on each request.
 */
#include "platform/core/device.h"

#include <cctype>
#include <cstdlib>

namespace roost::Device {
namespace {

std::string chosenLanguage;
ScreenMetrics screen;

std::string LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "en";
}

}  // namespace

std::string Language() {
  std::string code = chosenLanguage.empty() ? LocaleName() : chosenLanguage;
  // A locale such as "pt_BR.UTF-8" is cut to "pt"; without a separator the search gives `npos` and
  // the whole text stays.
  code = code.substr(0, code.find_first_of("_-.@"));
  for (char& letter : code) letter = std::toupper(static_cast<unsigned char>(letter));
  return code;
}

void SetLanguage(std::string code) { chosenLanguage = std::move(code); }

ScreenMetrics Screen() { return screen; }

void SetScreen(ScreenMetrics metrics) { screen = metrics; }

std::string AppVersion() { return ROOST_VERSION; }

}  // namespace roost::Device
