#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace roost {

/// Something that can be destroyed while others still refer to it: a node or a component.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return !*_alive; }

 protected:
  void MarkDestroyed() { *_alive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> _alive;
};

[[noreturn]] void ThrowDeadRef(const char* where);

/// Refers to a node or component beyond the current call. It tests false when empty and once the
/// target is destroyed; using it then throws, which is a fault and ends only the running callback.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : _target(target), _alive(target ? static_cast<const Object*>(target)->_alive : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    if (!Get()) ThrowDeadRef(__PRETTY_FUNCTION__);
    return _target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace roost
