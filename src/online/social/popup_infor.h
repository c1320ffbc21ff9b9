#pragma once

#include "framework/popups/singleton_popup.h"
#include "framework/skeletal/anim_base.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

/// The account of the social login, reached from the settings: who is logged in, and a log-out.
class PopupInfor : public SingletonPopup<PopupInfor> {
 public:
  void Show() { SingletonPopup::Show(); }
  void OnClickLogOut();
  /// Goes back to the settings.
  void Close();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { GetInfor(); }
  void GetInfor();

  Ref<Image> _avarImg;
  Ref<Label> _nameText;
  Ref<Label> _idText;
  Ref<AnimBase> _frameAnim;
};

}  // namespace roost
