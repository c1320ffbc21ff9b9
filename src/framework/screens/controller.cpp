/*
 * Gives a screen its default back-key handling, passes show and hide requests to the animation in
 * its node tree, and builds the sheet that lies behind an overlay's own content.
 */
#include "framework/screens/controller.h"

#include "framework/screens/manager.h"
#include "framework/screens/scene_animation.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"

namespace roost {
namespace {

constexpr float kShieldOverhang = 2;

}  // namespace

ROOST_COMPONENT(Controller);

void Controller::BindBase(Binder& bind) {
  bind.Field("fullScreen", FullScreen);
  bind.Handler("OnKeyBack", &Controller::OnKeyBack);
}

void Controller::OnKeyBack() { Manager::Close(); }

void Controller::Show() { Animation().StartShow(); }

void Controller::Hide() { Animation().StartHide(); }

SceneAnimation& Controller::Animation() {
  // A layout without an animation gets the plain base, which has no motion but still reports to
  // the manager that the screen has come or gone.
  auto* laidOut = GetNode().FindInChildren<SceneAnimation>();
  return laidOut ? *laidOut : GetNode().Add<SceneAnimation>();
}

void Controller::HideShield() {
  if (_shield) _shield->SetActive(false);
}

void Controller::CreateShield() {
  // An existing sheet is kept as it is, even one that `HideShield` has switched off.
  if (_shield) return;
  _shield = Node::Create("Shield", &GetNode());
  _shield->SetSiblingIndex(0);
  _shield->Stretch();
  _shield->sizeDelta = Vec2{2, 2} * kShieldOverhang;
  _shield->Add<Image>().color = Manager::ShieldColor;
}

}  // namespace roost
