#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class AnimBase;

/// The fanfare of a finished level. It ends by itself, and leads on to the board's win animation.
class PopupLogoGame : public SingletonPopup<PopupLogoGame> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void SetAnim();
  void Hide();

 private:
  void Bind(Binder& bind) override;

  Ref<AnimBase> _anim;
  std::vector<Ref<AnimBase>> _animBases;
  Ref<Node> _fireVfxLeftObj;
  Ref<Node> _fireWfxRightObj;
};

}  // namespace roost
