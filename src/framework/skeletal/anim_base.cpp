/*
 * Starts a rig's clips by their index and ties the caller's callbacks to the playback. Both
 * setters go through `Start`, which turns the index into a name, checks it against `CurrentAnim`
 * and returns the playback, to which they then add the event callbacks.
 */
#include "framework/skeletal/anim_base.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(AnimBase);
ROOST_COMPONENT(AnimBirdController);

void AnimBase::Bind(Binder& bind) {
  bind.Field("animName", _animName);
  _skeAnim = GetNode().FindInChildren<Rig>();
  // A rig found in the children will do, so the field is read only when there is none or when the
  // layout names one, which then takes its place.
  if (!_skeAnim || bind.Has("skeAnim")) bind.Field("skeAnim", _skeAnim);
}

Playback* AnimBase::Start(int index, bool loop, float timeScale, Action onComplete) {
  // An index that the list lacks plays a clip that the rig lacks: a fault, which still completes.
  const bool listed = index >= 0 && index < std::ssize(_animName);
  const std::string name = listed ? _animName[index] : Format("number {0}", index);
  // The names are compared, not the indices, so two entries that hold the same clip count as one.
  if (name == CurrentAnim) return nullptr;
  CurrentAnim = name;
  return &_skeAnim->Play(name, loop).SetSpeed(timeScale).OnComplete(std::move(onComplete));
}

void AnimBase::SetAnimationUI(int index, bool loop, float timeScale, Action onComplete,
                              const std::string& eventName, Action onEvent) {
  Playback* playback = Start(index, loop, timeScale, std::move(onComplete));
  if (!playback) return Log::Error("Don't set anim");
  if (eventName.empty()) return;
  // Both are captured by value, because the playback raises its events after this call has
  // returned.
  playback->OnEvent([eventName, onEvent](std::string_view fired) {
    fired == eventName ? Call(onEvent) : Log::Info("event name is null");
  });
}

void AnimBase::SetAnimation(int index, bool loop, float timeScale, Action onComplete,
                            const std::string& eventName, Action onEvent,
                            const std::string& eventFinal, Action onEventFinal) {
  Playback* playback = Start(index, loop, timeScale, std::move(onComplete));
  if (!playback) return;
  playback->OnEvent(eventFinal, std::move(onEventFinal)).OnEvent(eventName, std::move(onEvent));
}

}  // namespace roost
