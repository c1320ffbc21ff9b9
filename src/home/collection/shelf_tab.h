#pragma once

#include "framework/tabs/tab_button_base.h"
#include "platform/animation/tween.h"

namespace roost {

/// A tab of the skin shelf: choosing it slides the shelf in from the left.
class ShelfTab : public TabButtonBase {
 public:
  void OnClickSelecTab() override;

 protected:
  void BindBase(Binder& bind) override;

 private:
  Ref<Node> _shelfSkinRectTrans;
  Tween _tween;
};

}  // namespace roost
