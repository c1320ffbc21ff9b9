#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// A list of named handlers that a layout or code has bound: what a button does, say.
class Actions {
 public:
  /// `action` runs only while `owner` lives. The driver knows it as OwnerClass.handler.
  void Add(Component* owner, std::string handler, Action action);
  void Clear() { _entries.clear(); }
  bool IsEmpty() const { return _entries.empty(); }

  /// Each as "Class.Handler".
  std::vector<std::string> Names() const;

  void operator()() const;

 private:
  struct Entry {
    Ref<Component> owner;
    std::string handler;
    Action action;
  };

  std::vector<Entry> _entries;
};

}  // namespace roost
