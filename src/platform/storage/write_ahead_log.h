#pragma once

#include <string>

/// Reads SQLite's write-ahead log as SQLite's own recovery does, before SQLite gets to it.
///
/// Recovery keeps the frames up to the last commit that can be checked, and silently drops the
/// rest; the next write then overwrites them. A frame of a transaction that never committed is
/// rightly dropped, but a committed one beyond damage is progress that only a copy can keep.
namespace roost::WriteAheadLog {

/// Whether recovering the log at `path` would drop a transaction that was committed. False when
/// there is no log.
bool DropsCommits(const std::string& path);

}  // namespace roost::WriteAheadLog
