#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// The base of every manager component; `T` is the deriving class.
template <class T>
class SingletonComponent : public Component {
 public:
  /// The one `T`, made when there is none. A manager that needs fields from a layout cannot be made
  /// that way, and asking for it is a fault: where its screen may be gone, use `Find`.
  static T& Instance() {
    if (T* found = Find()) return *found;
    Node& node = Node::Create("");
    T& made = node.Add<T>();
    node.name = made.ClassName();
    return made;
  }

  /// The one `T`, or null.
  static T* Find() {
    // The newest wins, as it does in the sweep. One that has never been active does not count.
    for (auto each = _all.rbegin(); each != _all.rend(); ++each) {
      SingletonComponent* found = each->Get();
      if (found && (found->IsCreated() || found->IsActive())) return static_cast<T*>(found);
    }
    return nullptr;
  }

  static bool Exists() { return Find() != nullptr; }

 protected:
  SingletonComponent() {
    std::erase(_all, nullptr);
    _all.emplace_back(this);
  }

  /// The duplicate sweep: of several active `T`, only the newest keeps its node.
  void OnCreate() override {
    auto active = _all;
    std::erase_if(active, [](const auto& each) { return !each || !each->IsActive(); });
    for (std::size_t i = 0; i + 1 < active.size(); ++i) {
      if (active[i]) active[i]->GetNode().Destroy();
    }
  }

 private:
  static inline std::vector<Ref<SingletonComponent>> _all;
};

/// The base of a plain class of which there is one.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) ResetKey();
    return *_instance;
  }

  /// Replaces the instance with a fresh one.
  static void ResetKey() { _instance = std::make_unique<T>(); }

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace roost
