#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Gives a button the standard click from its layout: `onClick="OnClickButtonUI; Close"`.
class SfxTapController : public Component {
 public:
  void OnClickButtonUI();

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
