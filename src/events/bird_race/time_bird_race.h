#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

/// Counts down to the coming Saturday's midnight, apart from the race's own Monday end. The target
/// is kept under "TargetTime" until it has passed.
class TimeBirdRace : public Component {
 public:
  static constexpr char kTargetTime[] = "TargetTime";

  /// Today's midnight on a Saturday, else the next Saturday's.
  static DateTime NextSaturday(DateTime now);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  Steps CountDown();

  Ref<Label> _timeBirdRace;
  DateTime _time;
};

}  // namespace roost
