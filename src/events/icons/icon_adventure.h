#pragma once

#include "events/icons/icon_event_base.h"

namespace roost {

/// The home icon of an adventure, of the event icons' family, with their lock display. No event
/// stands behind it, so no screen places it: a tap on it would lead nowhere.
class IconAdventure : public IconEventBase {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Node> objNoti;
  Ref<Label> txtButton;
};

}  // namespace roost
