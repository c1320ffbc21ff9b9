#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The game's log. Messages are written as they stand: build them with `Format`.
namespace roost::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Writes the log to `path` from now on, keeping the file and one predecessor within a size cap.
/// False when the file cannot be opened. Trouble with the file later on is ignored.
bool OpenFile(const std::string& path);
void CloseFile();

/// While held, lines reach the listener but not the file.
void HoldFile(bool isHeld);

/// Hands every line to `listener` as well, until another (or none) is set.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace roost::Log
