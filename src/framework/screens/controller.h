#pragma once

#include <any>
#include <string>

#include "platform/scene/component.h"

namespace roost {

class SceneAnimation;

/// Sits on the root of a managed screen and receives the screen manager's hooks.
class Controller : public Component {
 public:
  /// An overlay screen that covers the one below, which is deactivated meanwhile.
  bool FullScreen = false;

  virtual std::string SceneName() const { return GetNode().name; }
  /// The screen has arrived, with the data of its request, and is not yet in view.
  virtual void OnActive(const std::any& /*data*/) {}
  /// The overlay screen above this one has gone.
  virtual void OnReFocus() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnKeyBack();

  /// Each asks for the screen's animation.
  void Show();
  void Hide();
  /// Dims and blocks the screens beneath.
  void CreateShield();
  void HideShield();

 protected:
  /// Binds `FullScreen`, and gives every screen the handler "OnKeyBack".
  void BindBase(Binder& bind) override;

 private:
  SceneAnimation& Animation();

  Ref<Node> _shield;
};

}  // namespace roost
