#pragma once

#include "framework/game_types.h"
#include "framework/popups/base_popup.h"

namespace roost {

class Label;

/// Explains a booster. In a level its main button goes on to use it.
class BoosterInfoPopup : public BasePopup {
 public:
  void Show(SCENE target);
  void ShowSample() override { Show(SCENE::HOME); }

  /// The main button.
  void Close();
  /// Leaves without using the booster.
  void OnClose();

 protected:
  explicit BoosterInfoPopup(BoosterType type) : _type(type) {}

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  BoosterType _type;
  SCENE _scene = SCENE::HOME;
  Ref<Label> _buttonText;
};

}  // namespace roost
