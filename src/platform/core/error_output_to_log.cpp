/*
 * Points the standard error descriptor at an in-memory file for the object's lifetime, then
 * restores it and logs what was gathered, so nothing reaches the log before destruction.
 */
#include "platform/core/error_output_to_log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/parse.h"

namespace roost {

// The capture lives in memory, not in a file, so that it works on a full disk too.
ErrorOutputToLog::ErrorOutputToLog(std::string_view source) : _source(source) {
  // Text already buffered belongs to the old destination, so it must leave before the descriptor
  // changes.
  std::fflush(stderr);
  _capture = memfd_create("error output", MFD_CLOEXEC);
  if (_capture < 0) return;
  _terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (_terminal < 0 || dup2(_capture, STDERR_FILENO) < 0) {
    if (_terminal >= 0) close(_terminal);
    _terminal = -1;
  }
}

ErrorOutputToLog::~ErrorOutputToLog() {
  if (_capture < 0) return;
  if (_terminal >= 0) {
    std::fflush(stderr);
    // Restored before any logging, so that nothing written from here on lands in the capture.
    dup2(_terminal, STDERR_FILENO);
    close(_terminal);
    std::string text;
    char buffer[4096];
    // Reads by explicit offset, as the writes left the shared file position at the end.
    for (ssize_t count; (count = pread(_capture, buffer, sizeof buffer, std::ssize(text))) > 0;) {
      text.append(buffer, count);
    }
    for (const std::string_view line : Split(text, '\n')) {
      if (!Trim(line).empty()) Log::Info(Format("{0}: {1}", _source, line));
    }
  }
  close(_capture);
}

}  // namespace roost
