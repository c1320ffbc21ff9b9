#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/fault.h"
#include "platform/core/ref.h"

namespace roost {

/// A callback without arguments. It may be empty.
using Action = std::function<void()>;

/// Calls `callback` unless it is empty. It runs on a copy, so it may replace itself meanwhile.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) Guarded(callback, static_cast<Args&&>(args)...);
}

/// The half of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase();
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase();

  /// Removes every handler of `owner`. There is no need to when the owner is being destroyed.
  void Unsubscribe(const Object* owner);
  void Clear();
  bool HasHandlers() const;

 protected:
  struct Subscription {
    virtual ~Subscription() = default;
    bool IsLive() const { return !removed && (!owned || owner); }

    Ref<const Object> owner;
    bool owned = false;
    bool removed = false;
  };

  void Add(const Object* owner, Subscription* adopted);
  void ForEachLive(void (*visit)(Subscription&, void*), void* context) const;

 private:
  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// A multicast callback. Raising it runs the handlers at once, in the order added; one added
/// meanwhile waits for the next raise. A subscription ends with its owner.
template <class... Args>
class Event : public EventBase {
 public:
  /// `handler` is a method of `owner`, or any callable.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Add(owner, new Typed([owner, handler](Args... args) { (owner->*handler)(args...); }));
    } else {
      Add(owner, new Typed(std::move(handler)));
    }
  }

  /// Subscribes for as long as the event exists.
  void Subscribe(std::function<void(Args...)> handler) {
    Add(nullptr, new Typed(std::move(handler)));
  }

  /// Raises the event.
  void operator()(Args... args) const {
    auto call = [&](Subscription& each) { static_cast<Typed&>(each).handler(args...); };
    ForEachLive([](Subscription& each, void* it) { (*static_cast<decltype(call)*>(it))(each); },
                &call);
  }

 private:
  struct Typed : Subscription {
    explicit Typed(std::function<void(Args...)> callable) : handler(std::move(callable)) {}
    std::function<void(Args...)> handler;
  };
};

}  // namespace roost
