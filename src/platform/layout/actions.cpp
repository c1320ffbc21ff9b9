/*
 * Keeps handlers in the order they were added and runs them in that order, passing over those
 * whose owner is gone.
 */
#include "platform/layout/actions.h"

namespace roost {

void Actions::Add(Component* owner, std::string handler, Action action) {
  _entries.push_back({owner, std::move(handler), std::move(action)});
}

std::vector<std::string> Actions::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : _entries) {
    if (entry.owner) names.push_back(entry.owner->ClassName() + "." + entry.handler);
  }
  return names;
}

void Actions::operator()() const {
  // A copy, so that a handler may add to or clear this list while it runs.
  const std::vector<Entry> snapshot = _entries;
  for (const Entry& entry : snapshot) {
    if (entry.owner) Call(entry.action);
  }
}

}  // namespace roost
