#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "platform/core/date_time.h"
#include "platform/layout/template.h"
#include "platform/storage/data_folder.h"
#include "support/outside.h"
#include "support/temp_folder.h"

namespace roost {

/// A fresh install with the game's managers and no screen.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { WallClock::Set({2025, 3, 5, 10}); }
  ~ServicesTest() override { Engine::Shutdown(); }

  /// Starts, or starts again, with `remote` in place of the shipped remote configuration.
  void Launch(const std::string& remote = "") {
    Engine::Shutdown();
    if (!remote.empty()) std::ofstream(DataFolder::File("remote.json")) << remote;
    Template("managers").Instantiate(Stage::Persistent());
    AwaitServices(0.5);
  }

  std::vector<std::string> EventNames() const {
    return spy.Texts(Service::Analytics, "LogEvent", "name");
  }

  /// The parameters of the latest event called `name`, as JSON.
  std::string ParametersOf(std::string_view name) const {
    std::string parameters = "not sent";
    for (const Json& event : spy.Calls(Service::Analytics, "LogEvent")) {
      if (event["name"] == name) parameters = event["parameters"].ToString();
    }
    return parameters;
  }

  /// Every value given to a user property, oldest first.
  std::vector<std::string> ValuesOf(std::string_view property) const {
    std::vector<std::string> values;
    for (const Json& set : spy.Calls(Service::Analytics, "SetUserProperty")) {
      if (set["name"] == property) values.push_back(set["value"].AsString());
    }
    return values;
  }

  TempFolder temp;
  DataFolder folder{temp.Path()};
  ServiceSpy spy;
};

}  // namespace roost
