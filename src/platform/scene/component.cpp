/*
 * Moves a component through creation, activation and its end, as its node calls CreateIfDue,
 * FollowActivity and NotifyDestroyed, with a flag for each that keeps a hook from running twice
 * for one change.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/scene/stage.h"

namespace roost {
namespace {

Steps CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  Call(action);
}

}  // namespace

std::string ClassNameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled.get();
  // Template arguments go first, as they may hold colons: "roost::List<roost::Item>" becomes
  // "roost::List", then "List". Without a colon, npos + 1 is 0 and the name stays whole.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  FollowActivity();
}

void Component::WakeFrames() {
  _wantsFrames = true;
  // One that has not started joins them as it starts.
  if (_started && !_framed) Stage::FrameAgain(*this);
}

StepsHandle Component::After(float seconds, Action action) {
  return Run(CallAfter(seconds, std::move(action)));
}

void Component::CreateIfDue() {
  if (_created || !_node->IsActive()) return;
  _created = true;
  Guarded([this] { OnCreate(); });
}

void Component::FollowActivity() {
  if (!_created || _activated == IsActive()) return;
  // Flipped before the hook runs, so that a hook which changes activity again starts from the new
  // state.
  _activated = !_activated;
  if (_activated && !_started) Stage::StartSoon(*this);
  Guarded([this] { _activated ? OnActivate() : OnDeactivate(); });
}

void Component::NotifyDestroyed() {
  if (!_created || std::exchange(_ended, true)) return;
  Guarded([this] { OnDestroy(); });
}

}  // namespace roost
