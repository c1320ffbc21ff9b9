#pragma once

#include "framework/screens/controller.h"

namespace roost {

/// The home screen's controller, and the keeper of the seasonal calendar.
class DHome : public Controller {
 public:
  static bool IsMoonFestival();
  static bool IsTimeChristMas();
};

}  // namespace roost
