#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

/// The time left of a season, as "05:14:09" within the last day and as `daysFormat` fills it with
/// the days and hours before that. Once the end has come, "00:00".
std::string SeasonCountdownText(TimeSpan left, const std::string& daysFormat);

/// Counts down, once a second, to the end of Halloween (type 1) or of the moon festival (any other
/// type) in the device clock's year.
class TimeMoonFestival : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  Steps CountDown();
  DateTime Target() const;

  int _type = 0;
  Ref<Label> _timeMoonFestival;
};

}  // namespace roost
