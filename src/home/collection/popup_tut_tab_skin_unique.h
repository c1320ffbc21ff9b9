#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class AnimBase;
class BirdSkin;

/// The hint that the Unique tab holds the rarest skins, shown the first time it is chosen.
class PopupTutTabSkinUnique : public SingletonPopup<PopupTutTabSkinUnique> {
 public:
  void Show(const BirdSkin& birdSkin);
  void ShowSample() override;

 private:
  void Bind(Binder& bind) override;
  void Close();

  Ref<AnimBase> _anim;
};

}  // namespace roost
