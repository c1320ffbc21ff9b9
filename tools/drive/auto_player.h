#pragma once

#include <map>
#include <string>

#include "drive/driver.h"

namespace roost {

/// Plays as a patient player would, through the driver's protocol alone: it reads `state`, solves
/// the board, builds what it can afford, and answers whichever popup shows.
class AutoPlayer {
 public:
  explicit AutoPlayer(Driver& driver) : _driver(driver) {}

  /// Plays until the board of `level` is ready. Throws `CommandError` on a fault or when stuck.
  void PlayTo(int level);

  /// Does the next sensible thing, which may be to wait.
  void Step();

 private:
  void Solve();
  Json Do(const std::string& command);
  std::string ChooseButton(const Json& state) const;

  Driver& _driver;
  /// How often each button has been pressed since the last board, so that none is pressed for ever.
  std::map<std::string, int> _presses;
};

}  // namespace roost
