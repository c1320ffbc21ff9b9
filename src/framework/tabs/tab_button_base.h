#pragma once

#include "platform/scene/component.h"

namespace roost {

/// A popup's tab, with one look for when it is selected and one for when it is not. The popup
/// deselects all its tabs before it selects one.
class TabButtonBase : public Component {
 public:
  /// An override calls this one, then fills its page.
  virtual void OnClickSelecTab() { ShowSelected(true); }
  void OnDeSelect() { ShowSelected(false); }
  virtual void OnActiveNoti(bool active);

 protected:
  void BindBase(Binder& bind) override;

 private:
  void ShowSelected(bool selected);

  Ref<Node> _hideButton;
  Ref<Node> _showButton;
  Ref<Node> _notiObj;
};

}  // namespace roost
