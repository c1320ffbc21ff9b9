/*
 * Runs step sequences for the components that own them. Starting one runs it to its first wait,
 * which records itself, through `current`, in the sequence being resumed. `ResumeDue` then goes on
 * with those whose time or condition has come, and `ResumeAtEndOfFrame` with the rest before it
 * drops the ended ones.
 */
#include "platform/scene/steps.h"

#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace roost {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<RunningSteps>> running;
RunningSteps* current = nullptr;

}  // namespace

struct RunningSteps {
  RunningSteps(Component& component, Steps sequence)
      : steps(std::move(sequence)),
        next(steps._handle),
        owner(component),
        deactivations(component.GetNode().Deactivations()) {}

  // Compares counts rather than activity: a node switched off and on again has gone from, say, 2
  // to 3, which ends the sequence although the node is active.
  bool IsLive() const {
    return !ended && owner && owner->GetNode().Deactivations() == deactivations;
  }

  bool IsDue() {
    // Makes a wait last into another frame even when its deadline has passed or its condition
    // holds already.
    if (Time::Frame() == waitingSince) return false;
    switch (wait.kind) {
      case Wait::Kind::GameTime:
        return Time::Now() + kTolerance >= wait.deadline;
      case Wait::Kind::RealTime:
        return Time::RealNow() + kTolerance >= wait.deadline;
      case Wait::Kind::Condition:
        return ConditionHolds();
      case Wait::Kind::EndOfFrame:
        break;
    }
    return false;
  }

  /// A condition that throws ends its sequence.
  bool ConditionHolds() {
    bool holds = false;
    bool answered = false;
    Guarded([&] {
      holds = wait.condition();
      answered = true;
    });
    ended |= !answered;
    return holds;
  }

  void Resume() {
    // A step may start another sequence, which resumes inside this one; without the restore, the
    // outer one's next wait would be recorded in the wrong place.
    RunningSteps* const outer = std::exchange(current, this);
    next.resume();
    current = outer;
    // Asks the outermost coroutine, as `next` may be one that it awaits.
    if (!steps._handle.done()) return;
    ended = true;
    // No coroutine awaits the outermost one, so its stored exception is rethrown here, into
    // `Guarded`.
    Guarded([this] { steps.await_resume(); });
  }

  // Must stay declared before `next`, whose initializer reads the handle from here.
  Steps steps;
  std::coroutine_handle<> next;
  Ref<Component> owner;
  int deactivations;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool ended = false;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  current->next = waiting;
  current->waitingSince = Time::Frame();
  current->wait = std::move(*this);
}

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds}; }
Wait NextFrame() { return RealSeconds(0); }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

void StepsHandle::Stop() const {
  if (const auto steps = _steps.lock()) steps->ended = true;
}

bool StepsHandle::IsRunning() const {
  const auto steps = _steps.lock();
  return steps && steps->IsLive();
}

StepsHandle StepRunner::Start(Component& owner, Steps steps) {
  if (owner.IsDestroyed() || !owner.GetNode().IsActive()) {
    Log::Warning("Steps not started: \"" + owner.GetNode().name + "\" is not active");
    return {};
  }
  const auto started = std::make_shared<RunningSteps>(owner, std::move(steps));
  running.push_back(started);
  started->Resume();
  return StepsHandle(started);
}

void StepRunner::StopAllOf(const Component& owner) {
  // Marks without erasing, so that a step may call this while the list is being walked by index.
  for (const auto& steps : running) steps->ended |= steps->owner == &owner;
}

void StepRunner::ResumeDue() {
  // Sequences started during the walk lie beyond `count`. The list may grow and move its pointers,
  // but the reference stays good, as the sequence itself does not move.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    RunningSteps& steps = *running[i];
    if (steps.IsLive() && steps.IsDue()) steps.Resume();
  }
}

void StepRunner::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    RunningSteps& steps = *running[i];
    if (steps.wait.kind == Wait::Kind::EndOfFrame && steps.IsLive()) steps.Resume();
  }
  std::erase_if(running, [](const auto& steps) { return !steps->IsLive(); });
}

}  // namespace roost
