#pragma once

#include "economy/offers/gifts/gifts.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

/// One panel of `PopupGiftAway`. It settles its gift's amount as it appears, so that the player
/// gets what it showed.
class GiftAwayType : public Component {
 public:
  void OnRewarded() const { _gift.Grant(); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Gift _gift;
  Ref<Label> _textValue;
};

}  // namespace roost
