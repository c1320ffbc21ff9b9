#pragma once

#include <string>

#include "framework/skeletal/anim_base.h"
#include "platform/ui/image.h"

namespace roost {

class Profile_Setting;

/// One choice of the profile editor: an avatar, a frame or a theme, with the level from which it
/// may be taken, and for a special frame a padlock until it is won.
class Profile_ChosseBtn : public Component {
 public:
  std::string nameSpr;
  int levelUnlock = 1;
  /// A special frame that the player has not won.
  bool islock = false;

  /// Shows the choice `name` of `tab`.
  void Init(Profile_Setting& tab, std::string name, int level, bool locked);
  void SetChosen(bool chosen);
  void OnClick();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Profile_Setting> _profileSetting;
  Ref<Node> _isChoosed;
  Ref<Node> _lock;
  Ref<Node> _lockMask;
  Ref<Image> _avatar;
  Ref<AnimBase> _frameAnim;
  Ref<Image> _theme;
};

}  // namespace roost
