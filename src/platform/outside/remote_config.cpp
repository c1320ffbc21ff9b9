/*
 * Holds one JSON object that `FetchAndActivate` replaces as a whole, and that `Text` and `Flag`
 * read.
 */
#include "platform/outside/remote_config.h"

#include <fstream>
#include <sstream>

#include "platform/core/content.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/outside/service_log.h"
#include "platform/storage/data_folder.h"

namespace roost::RemoteConfig {
namespace {

Json active;

std::string ReadSource() {
  // Looked for at each fetch, so an edited file takes effect with the next one.
  const std::ifstream replacement(DataFolder::File("remote.json"));
  if (!replacement) return Content::Read("config/remote.json");
  std::ostringstream text;
  text << replacement.rdbuf();
  return text.str();
}

bool Activate() {
  try {
    Json fetched = Json::Parse(ReadSource());
    if (!fetched.IsObject()) throw JsonError("not an object");
    // Moved in only after parsing and the check have passed, so a failure leaves the earlier
    // values active.
    active = std::move(fetched);
    return true;
  } catch (const JsonError& error) {
    Log::Error(Format("The remote configuration is unreadable: {0}", error.what()));
    return false;
  }
}

}  // namespace

void FetchAndActivate(std::function<void(bool)> answer) {
  ServiceLog::Record(Service::RemoteConfig, "FetchAndActivate");
  // The source is read when the answer comes, and not at all when the service fails.
  Outside::Answer(Service::RemoteConfig,
                  [answer](bool reached) { Call(answer, reached && Activate()); });
}

std::optional<std::string> Text(std::string_view key) {
  const Json& value = active[key];
  if (value.IsNull()) return std::nullopt;
  // Other types become their JSON text, so for `Flag` a plain true and the string "true" are
  // alike.
  return value.IsString() ? value.AsString() : value.ToString();
}

bool Flag(std::string_view key) {
  const std::optional<std::string> text = Text(key);
  return text == "true" || text == "1";
}

}  // namespace roost::RemoteConfig
