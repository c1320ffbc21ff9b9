/*
 * Gives a test a scratch folder on disk: construction makes it under a unique name, files are
 * written below it, and destruction removes the whole tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace roost {

/// A new, empty folder that goes when this object does.
class TempFolder {
 public:
  // Fills in the X's of `_path` in place, so the member holds the real name from here on.
  TempFolder() { mkdtemp(_path.data()); }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string File(const std::string& name) const { return _path + "/" + name; }

  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    std::ofstream(File(name)) << text;
  }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "roost-test-XXXXXX";
};

}  // namespace roost
