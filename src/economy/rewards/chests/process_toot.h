#pragma once

#include "economy/rewards/chests/dis_play_process_toot.h"

namespace roost {

/// Counts worms towards a gift. What goes beyond the goal is kept for the next one.
class ProcessToot : public Component {
 public:
  static constexpr int kGoal = 10;

  /// Shows the stored count, and adds `target` worms to it.
  void SetProcess(int target);

 private:
  void Bind(Binder& bind) override;
  static void Settle(int worms);

  Ref<DisPlayProcessToot> _processToot;
  float _delay = 0.6;
  float _duration = 0.5;
};

}  // namespace roost
