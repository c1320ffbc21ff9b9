/*
 * Checks that a text is a plausible web address, records the request, and passes it to SDL where
 * there is a desktop to open it.
 */
#include "platform/outside/browser.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/core/log.h"
#include "platform/outside/service_log.h"

namespace roost::Browser {
namespace {

bool IsWebAddress(std::string_view address) {
  // Compared as unsigned, so that UTF-8 bytes above 127 do not turn negative and count as control
  // characters.
  const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, isBlankOrControl);
}

bool HasDesktop() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

bool Open(const std::string& address) {
  if (!IsWebAddress(address)) {
    Log::Warning("Not opened, as it is no web address: \"" + address + "\"");
    return false;
  }
  ServiceLog::Record(Service::Browser, "Open", {{"address", address}});
  if (!Outside::IsWorking(Service::Browser, Needs::Nothing)) return false;
  // Without a desktop this gives true, though nothing opens.
  return !HasDesktop() || SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace roost::Browser
