/*
 * Keeps an event's subscriptions and runs the live ones. Removal only marks an entry, which stays
 * in the list until the next `Add` sweeps out the dead.
 */
#include "platform/core/event.h"

#include <algorithm>

namespace roost {

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

void EventBase::Unsubscribe(const Object* owner) {
  for (const auto& subscription : _subscriptions) {
    // The `owned` test keeps a null `owner` from matching handlers that were added without one.
    if (subscription->owned && subscription->owner == owner) subscription->removed = true;
  }
}

void EventBase::Clear() {
  for (const auto& subscription : _subscriptions) subscription->removed = true;
}

bool EventBase::HasHandlers() const {
  return std::ranges::any_of(_subscriptions, &Subscription::IsLive);
}

void EventBase::Add(const Object* owner, Subscription* adopted) {
  std::erase_if(_subscriptions, [](const auto& each) { return !each->IsLive(); });
  _subscriptions.emplace_back(adopted);
  adopted->owner = owner;
  adopted->owned = owner != nullptr;
}

void EventBase::ForEachLive(void (*visit)(Subscription&, void*), void* context) const {
  // The copy shares ownership, so handlers may add or clear subscriptions without upsetting this
  // loop.
  const auto snapshot = _subscriptions;
  for (const auto& subscription : snapshot) {
    if (subscription->IsLive()) Guarded(visit, *subscription, context);
  }
}

}  // namespace roost
