/*
 * Sends each message to an optional rotating file and an optional listener, independently of each
 * other. The state is global and neither it nor the `_st` sink locks, so calls must come from one
 * thread at a time. A hold silences the file alone and may be set before a file is opened.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <memory>

namespace roost::Log {
namespace {

// 1,048,576 bytes; with the one predecessor kept, the log takes about twice that.
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::unique_ptr<spdlog::logger> file;
bool fileIsHeld = false;
std::function<void(Level, std::string_view)> currentListener;

void Write(Level level, spdlog::level::level_enum fileLevel, std::string_view message) {
  if (file && !fileIsHeld) file->log(fileLevel, message);
  if (currentListener) currentListener(level, message);
}

}  // namespace

void Info(std::string_view message) { Write(Level::Info, spdlog::level::info, message); }
void Warning(std::string_view message) { Write(Level::Warning, spdlog::level::warn, message); }
void Error(std::string_view message) { Write(Level::Error, spdlog::level::err, message); }

bool OpenFile(const std::string& path) {
  try {
    // If construction throws, the assignment never happens and a file opened earlier stays in use.
    file = std::make_unique<spdlog::logger>(
        "roost", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
  file->set_error_handler([](const std::string&) {});
  // Info lines may wait in the buffer; a warning or error pushes them out along with itself.
  file->flush_on(spdlog::level::warn);
  return true;
}

void CloseFile() {
  file.reset();
  // Otherwise a hold would carry over and mute the next file opened.
  fileIsHeld = false;
}

void HoldFile(bool isHeld) {
  if (file && isHeld) file->flush();
  fileIsHeld = isHeld;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  currentListener = std::move(listener);
}

}  // namespace roost::Log
