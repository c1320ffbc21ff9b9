/*
 * Resolves content paths against an optional overlay and a root, which is searched for on first
 * use unless it was set. `Exists` and `Read` go through `Locate`, so the overlay wins file by
 * file, while `List` walks both folders and merges them.
 */
#include "platform/core/content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace roost {
namespace {

namespace fs = std::filesystem;

std::string root;
std::string overlay;

std::string FindRoot() {
  std::error_code error;
  // From /opt/game/bin/app this tries /opt/game/bin, /opt/game and /opt, and stops at "/", which
  // has no relative part. An unreadable link gives an empty path, which ends the loop at once.
  for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
       folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "content", error)) return folder / "content";
  }
  return "content";
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(std::string(file) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                         std::string(problem)) {}

const std::string& Content::Root() {
  if (root.empty()) root = FindRoot();
  return root;
}

void Content::SetRoot(std::string folder) { root = std::move(folder); }

void Content::SetOverlay(std::string folder) { overlay = std::move(folder); }

std::string Content::Locate(std::string_view path) {
  std::error_code error;
  // Without the test for an empty overlay, `path` would be looked up in the working directory.
  if (!overlay.empty() && fs::exists(fs::path(overlay) / path, error)) {
    return fs::path(overlay) / path;
  }
  return fs::path(Root()) / path;
}

bool Content::Exists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(Locate(path), error);
}

std::string Content::Read(std::string_view path) {
  std::ifstream file(Locate(path), std::ios::binary);
  // On Linux a directory can be opened as a stream, so `Exists` adds the test for a regular file.
  if (!file || !Exists(path)) throw ContentError(path, 0, "the file is missing or unreadable");
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  // The set sorts the paths and keeps one copy of a path found in both folders.
  std::set<std::string> paths;
  for (const std::string& base : {Root(), overlay}) {
    if (base.empty()) continue;
    std::error_code error;
    // With `error` passed, a folder that one base lacks gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(base) / folder, error)) {
      if (entry.path().native().ends_with(extension)) {
        paths.insert(entry.path().lexically_relative(base));
      }
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace roost
