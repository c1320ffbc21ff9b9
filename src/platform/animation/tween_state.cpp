/*
 * Drives tweens from one list. `StepAll` advances those without a parent, `Seek` turns time into a
 * position, and `Show` eases it, applies it and seeks the members, which thus run on their
 * parent's time. Callbacks may kill or start tweens at any point, so life is checked again after
 * them.
 */
#include "platform/animation/tween_state.h"

#include <limits>

#include "platform/core/clock.h"
#include "platform/core/fault.h"
#include "platform/core/frame_pace.h"

namespace roost {
namespace {

/// Keeps rounding from holding a tween back for one more frame.
constexpr double kSlack = 1e-5;

// Never destroyed, so tweens left at exit do not run destructors after other statics are gone.
std::vector<std::shared_ptr<TweenState>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<TweenState>>;
  return running;
}

}  // namespace

TweenState::~TweenState() {
  // Something else may still hold a member, so its raw `_parent` must not be left pointing here.
  for (const Member& member : _members) {
    member.tween->Kill();
    member.tween->_parent = nullptr;
  }
}

std::shared_ptr<TweenState> TweenState::Start(float seconds) {
  auto tween = Running().emplace_back(std::make_shared<TweenState>());
  tween->duration = std::max(0.F, seconds);
  return tween;
}

void TweenState::StepAll() {
  // Tweens that the callbacks start wait for the next frame.
  const auto current = Running();
  // Walks a copy, because a callback that calls `Start` grows the list.
  for (const auto& tween : current) {
    if (!tween->_parent) tween->Step();
  }
  // Adopted tweens leave the list too, as their sequence now holds them.
  std::erase_if(Running(), [](const auto& tween) { return tween->_parent || !tween->IsAlive(); });
}

void TweenState::KillAll(const Node& target) {
  const auto kill = [&target](const auto& self, TweenState& tween) -> void {
    if (tween.target && tween.target->Get() == &target) tween.Kill();
    // Members are no longer in the list, so they are reached through their sequence, whose other
    // members play on.
    for (const Member& member : tween._members) self(self, *member.tween);
  };
  for (const auto& tween : Running()) kill(kill, *tween);
}

void TweenState::KillAll() {
  for (const auto& tween : Running()) tween->Kill();
}

double TweenState::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool TweenState::IsAlive() const {
  return !_killed && (!owner || *owner) && !HasLostTarget() && (!_parent || _parent->IsAlive());
}

// Members without a target, such as delays, count neither way, so a sequence of delays alone is
// never lost.
bool TweenState::HasLostTarget() const {
  if (target) return !*target;
  bool lostAny = false;
  for (const Member& member : _members) {
    if (member.tween->HasLostTarget()) {
      lostAny = true;
    } else if (member.tween->target) {
      return false;
    }
  }
  return lostAny;
}

void TweenState::Adopt(double start, std::shared_ptr<TweenState> member) {
  if (member->_parent || member.get() == this) return Fault("A tween joins only one sequence");
  if (member->loops == kForever) {
    Fault("A tween in a sequence cannot loop for ever");
    // An endless member would make the sequence's own duration infinite.
    member->loops = 1;
  }
  member->_parent = this;
  duration = std::max(duration, start + member->Length());
  // Members with equal starts stay in the order they were added, and so do their callbacks.
  const auto later = std::ranges::upper_bound(_members, start, {}, &Member::start);
  _members.insert(later, {start, std::move(member)});
}

void TweenState::Step() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  if (seconds <= 0) return;
  _elapsed += seconds;
  Seek(_elapsed);
}

void TweenState::Seek(double time) {
  if (!IsAlive()) return;
  const bool atEnd = time + kSlack >= Length();
  // The end is set exactly, so a late frame does not overshoot.
  double position = atEnd ? duration * loops : time - delay;
  if (position < 0) position = kBeforeStart;
  // Also keeps a finished member from completing again while its sequence runs on. A tween of no
  // length still runs, since its position 0 differs from `kBeforeStart`.
  if (position == _position) return;

  if (!_begun) Begin();
  if (!IsAlive()) return;
  _position = position;
  Show(position);
  if (position != kBeforeStart && IsAlive() && onUpdate) {
    FramePace::Hurry();
    Call(onUpdate);
  }
  if (!atEnd || !IsAlive()) return;

  // A member stays alive, because a further loop of its sequence may rewind and replay it.
  if (!_parent) Kill();
  Call(onComplete);
}

void TweenState::Begin() {
  _begun = true;
  Call(onStart);
  if (begin && IsAlive()) Guarded([this] { _apply = begin(); });
}

void TweenState::Show(double position) {
  double loop = 0;
  double fraction = position == kBeforeStart ? 0 : 1;
  if (position > kBeforeStart && duration > 0) {
    // With 3 loops of 2 s, position 5 is loop 2 at 0.5. Position 6 would be loop 3, so the cap
    // makes it loop 2 at 1.
    loop = std::floor(position / duration);
    if (loops != kForever) loop = std::min(loop, loops - 1.0);
    fraction = position / duration - loop;
  }
  const auto isBackward = [this](double index) {
    return loopType == LoopType::Yoyo && std::fmod(index, 2) == 1;
  };

  // Finishes the old leg first, so members near its end are not skipped. Before a forward leg they
  // are then rewound to before their start, so that they can run again.
  if (loop > _loop) {
    SeekMembers(isBackward(_loop) ? 0 : duration);
    if (!isBackward(loop)) SeekMembers(kBeforeStart);
  }
  _loop = loop;

  const float progress =
      Evaluate(ease, static_cast<float>(isBackward(loop) ? 1 - fraction : fraction));
  if (_apply) {
    FramePace::Hurry();
    Guarded(_apply, progress);
  }
  // Members get eased time, so the sequence's ease bends their pace.
  SeekMembers(position == kBeforeStart ? kBeforeStart : progress * duration);
}

void TweenState::SeekMembers(double time) {
  const bool forward = time >= _membersTime;
  _membersTime = time;
  const std::size_t count = _members.size();
  for (std::size_t step = 0; step < count; ++step) {
    // Going back, the latest member is undone first, so the earliest has the last word on a shared
    // value. The copy holds if a callback adds members and moves the vector.
    const Member member = _members[forward ? step : count - 1 - step];
    member.tween->Seek(time - member.start);
  }
}

}  // namespace roost
