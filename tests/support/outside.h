#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/outside/service_log.h"
#include "platform/scene/stage.h"

namespace roost {

/// Runs at least one frame, and long enough for the outside services to answer within `seconds`.
inline void AwaitServices(double seconds = 0.1) {
  constexpr double kFrame = 1.0 / 32;
  for (double run = 0; run < seconds; run += kFrame) Engine::RunFrame(kFrame);
}

/// The ad card or store sheet that is up, or null.
template <class Sheet>
Sheet* OpenSheet() {
  return Stage::Root().FindInChildren<Sheet>();
}

/// Collects the calls made to outside services while it lives.
class ServiceSpy : public Object {
 public:
  ServiceSpy() {
    ServiceLog::OnRecorded().Subscribe(this, [this](const Json& line) { _lines.push_back(line); });
  }

  /// The arguments of each such call, oldest first.
  std::vector<Json> Calls(Service service, std::string_view call) const {
    std::vector<Json> found;
    for (const Json& line : _lines) {
      if (line["service"] == Outside::NameOf(service) && line["call"] == call) {
        found.push_back(line["args"]);
      }
    }
    return found;
  }

  /// One text argument of each such call.
  std::vector<std::string> Texts(Service service, std::string_view call,
                                 std::string_view argument) const {
    std::vector<std::string> texts;
    for (const Json& args : Calls(service, call)) texts.push_back(args[argument].AsString());
    return texts;
  }

  void Clear() { _lines.clear(); }

 private:
  std::vector<Json> _lines;
};

}  // namespace roost
