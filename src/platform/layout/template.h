#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// Names a layout, by its path under content/layouts/ without the ending, and makes copies of it.
class Template {
 public:
  Template() = default;
  explicit Template(std::string path) : _path(std::move(path)) {}

  /// Every layout beneath `folder`, at any depth.
  static std::vector<Template> AllIn(std::string_view folder);

  const std::string& Path() const { return _path; }
  /// The last part of the path.
  std::string Name() const;
  bool Exists() const;

  /// Makes a copy as the last child of `parent`. Throws `ContentError` when the layout is wrong.
  Node& Instantiate(Node& parent) const;
  template <class T>
  T& Instantiate(Node& parent) const {
    return ComponentOf<T>(Instantiate(parent));
  }

  /// Like `Instantiate`, but leaves the copy inactive, so that none of its code has run.
  Node& Build(Node& parent) const;

  /// The first `T` in a copy of this template. Throws `ContentError` when there is none.
  template <class T>
  T& ComponentOf(Node& copy) const {
    T* found = copy.FindInChildren<T>();
    if (!found) FailMissingComponent();
    return *found;
  }

 private:
  [[noreturn]] void FailMissingComponent() const;

  std::string _path;
};

/// Accepts only a layout that exists.
bool ParseValue(std::string_view text, Template& value);

}  // namespace roost
