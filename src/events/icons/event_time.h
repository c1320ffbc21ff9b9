#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

enum class TimeEventType { Popup, Icon };

/// Counts down, once a second, to the end of an event: days, hours, minutes and seconds in a
/// popup, days and hours on an icon, and a closing word once it has passed.
class EventTime : public Component {
 public:
  static constexpr char _finish[] = "txt_pass_timer_finished";

  TimeEventType eventType = TimeEventType::Popup;

  /// Counts down to `endTime`, in place of any countdown before.
  void DisplayTime(DateTime endTime);
  /// The text for so much time left; empty once it has run out.
  static std::string Describe(TimeSpan left, TimeEventType type);

 protected:
  void Bind(Binder& bind) override;

 private:
  Steps CountDown(DateTime endTime);

  Ref<Label> _timeTxt;
  StepsHandle _countdown;
};

}  // namespace roost
