#pragma once

#include <string>

/// A file that would not open is kept as it was found, under a name of its own beside it.
namespace roost::DamagedFile {

/// "<path>.damaged-N", with the lowest N that is free.
std::string UnusedName(const std::string& path);

/// Copies the database at `path` and its write-ahead log, if any, to `UnusedName(path)` and that
/// name followed by "-wal", and gives the first. The originals stay as they are.
std::string KeepCopy(const std::string& path);

/// Keeps a copy, then deletes the database with its log, so that a new one can be made in its
/// place. Gives the copy's name.
std::string SetAside(const std::string& path);

}  // namespace roost::DamagedFile
