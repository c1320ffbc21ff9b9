#pragma once

#include <string>
#include <vector>

#include "platform/animation/rig.h"

namespace roost {

/// Plays a rig's clips by their index in a list that the layout gives:
/// `<AnimBase animName="Idle Open Opened"/>`, beside or above the `Rig`. Asking for the clip that
/// was last asked for does nothing, and registers no callback.
class AnimBase : public Component {
 public:
  /// The clip last started here. Clear it to have the same one play again.
  std::string CurrentAnim;

  Rig& SkeAnim() const { return *_skeAnim; }
  const std::vector<std::string>& AnimName() const { return _animName; }

  /// `onComplete` runs at the end of every loop, and `onEvent` at each event called `eventName`.
  void SetAnimationUI(int index, bool loop, float timeScale = 1, Action onComplete = {},
                      const std::string& eventName = "", Action onEvent = {});

  /// The same with a second event, and without a word in the log.
  void SetAnimation(int index, bool loop, float timeScale = 1, Action onComplete = {},
                    const std::string& eventName = "", Action onEvent = {},
                    const std::string& eventFinal = "", Action onEventFinal = {});

  static void ChangeSkinUI(Rig& rig, std::string_view skin) { rig.SetSkin(skin); }
  static void ChangeSkin(Rig& rig, std::string_view skin) { rig.SetSkin(skin); }

 protected:
  void Bind(Binder& bind) override;

 private:
  /// Null when the clip is the current one.
  Playback* Start(int index, bool loop, float timeScale, Action onComplete);

  Ref<Rig> _skeAnim;
  std::vector<std::string> _animName;
};

/// A bird's `AnimBase`, whose flight can be slowed or hurried as a whole.
class AnimBirdController : public AnimBase {
 public:
  void SetTimeScale(float time) { SkeAnim().timeScale = time; }
};

}  // namespace roost
