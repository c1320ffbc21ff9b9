#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class AnimBase;
class Group;
class Rig;

/// Celebrates a completed area with a banner, fireworks and the chapter's bird. It closes by
/// itself, and the building's final flourish follows.
class PopupCompleteArea : public SingletonPopup<PopupCompleteArea> {
 public:
  void Show(Action onComplete);
  void ShowSample() override { Show({}); }
  void Close();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void SetAnim();
  void Cheer();
  void SendBirdOff();

  Ref<AnimBase> _anim;
  std::vector<Ref<AnimBase>> _animBases;
  Ref<Node> _text;
  std::vector<Ref<Node>> _fireworks;
  Ref<Rig> _birdAnim;
  Ref<Group> _birdCanvas;
  Action _onComplete;
};

}  // namespace roost
