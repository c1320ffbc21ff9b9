#pragma once

#include <string>

#include "framework/screens/scene_animation.h"

namespace roost {

class ClipPlayer;

/// Brings an overlay screen in and out with two clips of the `ClipPlayer` on its node, each fitted
/// to the manager's animation time.
class SceneLegacyAnimation : public SceneAnimation {
 public:
  void HideBeforeShowing() override;
  void Show() override;
  void Hide() override;

 private:
  void Bind(Binder& bind) override;
  Steps PlayClip(std::string name, bool showing);

  Ref<ClipPlayer> _animation;
  std::string _showAnimName = "Show";
  std::string _hideAnimName = "Hide";
  StepsHandle _playing;
};

}  // namespace roost
