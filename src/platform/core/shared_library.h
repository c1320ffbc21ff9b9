#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace roost {

/// A system library that the game opens itself the first time it needs it, rather than having the
/// loader open it before the game starts: the sound and network libraries bring dozens of their
/// own, and the first frame needs none of them. When the library or one of its functions is
/// missing, that is logged and the feature that wanted it goes without. A library once opened
/// stays for the rest of the run, as threads and exit handlers of its own may still need it.
class SharedLibrary {
 public:
  /// Opens the first of `names` (file names such as "libcurl.so.4") that the system has.
  explicit SharedLibrary(std::initializer_list<const char*> names);

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool IsOpen() const { return _handle != nullptr; }

  /// Points `function` at the library's function of that name. False, logged, with `function`
  /// null, when the library is closed or lacks it. The type is the caller's promise.
  template <class Function>
  bool Find(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(Address(name));
    return function != nullptr;
  }

  /// A table of the library's functions: each member given beside its function's name, found as
  /// `Find` finds it. Nothing when any is missing, as a feature works with all of them or none.
  template <class Table, class... Functions>
  std::optional<Table> FindAll(std::pair<Functions Table::*, const char*>... functions) const {
    Table table{};
    if ((Find(table.*functions.first, functions.second) && ...)) return table;
    return std::nullopt;
  }

 private:
  void* Address(const char* name) const;

  void* _handle = nullptr;
  std::string _name;
};

}  // namespace roost
