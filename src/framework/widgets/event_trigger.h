#pragma once

#include <array>

#include "platform/layout/actions.h"
#include "platform/ui/input.h"

namespace roost {

enum class EventTriggerType { PointerDown, PointerUp, PointerExit, PointerClick };

/// Passes presses anywhere on its node to handlers in the layout (`onPointerDown` and so on) and to
/// listeners in code.
class EventTrigger : public Surface, public PointerHandler {
 public:
  void AddListener(EventTriggerType type, std::function<void(const PointerEvent&)> listener);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  struct Entry {
    Actions actions;
    Event<const PointerEvent&> listeners;
  };

  void Bind(Binder& bind) override;
  Entry& EntryOf(EventTriggerType type) { return _entries.at(static_cast<std::size_t>(type)); }
  void Raise(EventTriggerType type, const PointerEvent& event);

  std::array<Entry, 4> _entries;
};

}  // namespace roost
