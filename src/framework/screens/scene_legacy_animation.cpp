/*
 * Plays one clip to show a screen and another to hide it, and reports to the manager when the clip
 * has ended.
 */
#include "framework/screens/scene_legacy_animation.h"

#include "framework/screens/manager.h"
#include "platform/animation/clip_player.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SceneLegacyAnimation);

void SceneLegacyAnimation::Bind(Binder& bind) {
  bind.Field("animation", _animation);
  bind.Field("showAnimName", _showAnimName);
  bind.Field("hideAnimName", _hideAnimName);
}

// The waiting pose is the very start of the show clip, so showing begins without a jump.
void SceneLegacyAnimation::HideBeforeShowing() { _animation->Sample(_showAnimName, 0); }

void SceneLegacyAnimation::Show() {
  // A clip cut short by a new request must not report its end later.
  _playing.Stop();
  _playing = Run(PlayClip(_showAnimName, true));
}

void SceneLegacyAnimation::Hide() {
  _playing.Stop();
  _playing = Run(PlayClip(_hideAnimName, false));
}

Steps SceneLegacyAnimation::PlayClip(std::string name, bool showing) {
  const float seconds = Manager::SceneAnimationDuration;
  // A clip of 1 second with a manager time of 0.5 plays at speed 2; without a manager time it
  // keeps its own length.
  _animation->speed = seconds > 0 ? _animation->Length(name) / seconds : 1;
  _animation->Play(name);
  co_await Until([this] { return !_animation->IsPlaying(); });
  co_await NextFrame();
  showing ? OnShown() : OnHidden();
}

}  // namespace roost
