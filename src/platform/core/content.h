#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace roost {

/// Something is wrong in a content file. The message reads "file:line: problem".
class ContentError : public std::runtime_error {
 public:
  /// A `line` of 0 blames the file as a whole.
  ContentError(std::string_view file, int line, std::string_view problem);
};

/// The shipped files: layouts, art, rigs, sounds, texts, tables and settings. Paths are relative to
/// the content folder and use "/".
namespace Content {

/// By default the nearest "content" folder above the running program.
const std::string& Root();
void SetRoot(std::string folder);

/// Looks in `folder` before the root, which lets a test bring content of its own.
void SetOverlay(std::string folder);

/// Where `path` lies on disk.
std::string Locate(std::string_view path);
bool Exists(std::string_view path);

/// The whole file. Throws `ContentError` when it cannot be read.
std::string Read(std::string_view path);

/// The paths of the files beneath `folder`, at any depth, that end in `extension`; sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Content
}  // namespace roost
