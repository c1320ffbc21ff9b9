#pragma once

#include "framework/screens/controller.h"

namespace roost {

/// The home screen's controller, and the keeper of the seasonal calendar.
class DHome : public Controller {
 public:
  static bool IsMoonFestival();
  /// From 15 October to 1 November of this year.
  static bool IsHalloweenEvent();
  static bool IsTimeChristMas();
};

}  // namespace roost
