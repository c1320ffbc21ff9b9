#pragma once

#include "platform/scene/component.h"

namespace roost {

class Slider;

/// The bar of the ten-day cycle of the two-day boxes.
class ProcessDailyGift : public Component {
 public:
  /// Fills the bar to the day of the cycle, full from `valueMax` on.
  void CalProcess(int valueCurrent);

 private:
  void Bind(Binder& bind) override;

  Ref<Slider> _process;
  int valueMax = 10;
};

}  // namespace roost
