#pragma once

#include "platform/scene/component.h"

namespace roost {

class PopupCallToRate;

/// Whether a star takes part in the display. An active star records a choice without lighting.
enum class RateStarStatus { ACTIVE, INACTIVE };

/// One of the five stars of the rate prompt: lit when as many stars as its number, or more, are
/// chosen.
class RateStar : public Component {
 public:
  /// Its button, bound with the star's own number.
  void OnClick(int currentStarID);
  void UpdateStarDisplay(int currentStarID);

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { UpdateStarDisplay(0); }

 private:
  int _starID = 0;
  RateStarStatus _starStatus = RateStarStatus::INACTIVE;
  Ref<Node> _objStarActive;
  Ref<Node> _objStarInactive;
  Ref<PopupCallToRate> _popup;
};

}  // namespace roost
