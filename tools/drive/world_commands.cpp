// The commands for what lies around the game: its save, the clock, the network and the services.

#include "drive/driver.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/outside/network.h"
#include "platform/outside/service.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

enum class Switch { off, on };
// Indexes kModes in SetService, so both must keep the same order: slow is 2 and picks
// ServiceMode::Slow.
enum class Answering { ok, fail, slow };

void ExpectPref(Driver&, Arguments& arguments, Json&) {
  const std::string key = arguments.Take();
  const std::string wanted = arguments.TakeRest();
  // A missing key gets its own message, so that it is not mistaken for one with a wrong value.
  if (!Prefs::Has(key)) throw CommandError("there is no preference " + key);
  // Compares the described text as a whole, so a part of the value does not pass.
  if (Prefs::Describe(key) != wanted) {
    throw CommandError(Format("{0} is {1}, not {2}", key, Prefs::Describe(key), wanted));
  }
}

void SetPref(Driver&, Arguments& arguments, Json&) {
  const std::string key = arguments.Take();
  const std::string text = arguments.TakeRest();
  int number = 0;
  // The text decides the stored type: 42 is saved as an integer, abc as a string. Code that reads
  // the key must expect that type.
  ParseValue(text, number) ? Prefs::SetInt(key, number) : Prefs::SetString(key, text);
}

void SetService(Driver&, Arguments& arguments, Json&) {
  constexpr ServiceMode kModes[] = {ServiceMode::Ok, ServiceMode::Fail, ServiceMode::Slow};
  const std::string name = arguments.Take();
  // SetMode returns false when no service has this name, which turns a misspelt name into a failed
  // command.
  if (!Outside::SetMode(name, kModes[static_cast<int>(arguments.Take<Answering>())])) {
    throw CommandError("there is no service " + name);
  }
}

}  // namespace

void AddWorldCommands(Commands& commands) {
  commands["expect pref"] = ExpectPref;
  commands["pref"] = SetPref;
  commands["clock"] = [](Driver&, Arguments& in, Json&) { WallClock::Shift(in.Take<double>()); };
  commands["network"] = [](Driver&, Arguments& in, Json&) {
    // Anything but on makes the network unreachable.
    Network::SetReachable(in.Take<Switch>() == Switch::on);
  };
  commands["service"] = SetService;
}

}  // namespace roost
