#pragma once

#include <string>
#include <string_view>

namespace roost {

/// While it lives, whatever is written to the standard error output, by a library as much as by
/// us, goes to the log instead, a line at a time. For libraries that talk to the terminal about
/// trouble that the game reports in its own words.
class ErrorOutputToLog {
 public:
  /// Each line is logged after `source` and a colon.
  explicit ErrorOutputToLog(std::string_view source);
  ~ErrorOutputToLog();

  ErrorOutputToLog(const ErrorOutputToLog&) = delete;
  ErrorOutputToLog& operator=(const ErrorOutputToLog&) = delete;

 private:
  /// The terminal, or whatever the standard error output was; -1 when it could not be held.
  int _terminal = -1;
  int _capture = -1;
  std::string _source;
};

}  // namespace roost
