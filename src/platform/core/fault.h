#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace roost {

/// Reports a mistake in our own code or content: a dead `Ref`, a missing picture, sound, text or
/// binding. It is logged and the game goes on, but any fault fails a test or a driver script.
void Fault(std::string_view message);

/// The faults reported since the last call, oldest first. Only the first few are kept.
std::vector<std::string> TakeFaults();

/// The number of faults reported in this run.
int FaultCount();

/// The game cannot go on, for a reason that the player can read. It passes through `Guarded` and
/// ends the program with its message.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Calls `callback`. An exception out of it becomes a fault and ends only that call.
template <class Callback, class... Args>
void Guarded(Callback&& callback, Args&&... args) {
  try {
    callback(static_cast<Args&&>(args)...);
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Fault(error.what());
  }
}

}  // namespace roost
