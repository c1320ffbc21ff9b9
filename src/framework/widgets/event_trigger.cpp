/*
 * Routes four pointer events to actions bound from the layout and to listeners added in code. The
 * overrides forward to Raise, which runs the actions first. Both kinds sit in an array indexed by
 * the enum value, so a new type needs a larger array, a place in Bind's list and an override.
 */
#include "framework/widgets/event_trigger.h"

#include "platform/layout/binder.h"

namespace roost {

using enum EventTriggerType;

ROOST_COMPONENT(EventTrigger);

void EventTrigger::Bind(Binder& bind) {
  for (const EventTriggerType type : {PointerDown, PointerUp, PointerExit, PointerClick}) {
    // The key is built from the enumerator's name, so renaming an enumerator also renames the
    // layout's attribute.
    bind.Field("on" + std::string(EnumName(type)), EntryOf(type).actions);
  }
}

void EventTrigger::AddListener(EventTriggerType type,
                               std::function<void(const PointerEvent&)> listener) {
  EntryOf(type).listeners.Subscribe(std::move(listener));
}

void EventTrigger::Raise(EventTriggerType type, const PointerEvent& event) {
  EntryOf(type).actions();
  EntryOf(type).listeners(event);
}

void EventTrigger::OnPointerDown(const PointerEvent& event) { Raise(PointerDown, event); }
void EventTrigger::OnPointerUp(const PointerEvent& event) { Raise(PointerUp, event); }
void EventTrigger::OnPointerExit(const PointerEvent& event) { Raise(PointerExit, event); }
void EventTrigger::OnPointerClick(const PointerEvent& event) { Raise(PointerClick, event); }

}  // namespace roost
