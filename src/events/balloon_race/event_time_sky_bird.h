#pragma once

#include "events/icons/event_time.h"

namespace roost {

/// The balloon race's header: its countdown, and a line on how the race stands.
class EventTimeSkyBird : public EventTime {
 public:
  static constexpr char kOver[] = "txt_winstreak_event_over";
  static constexpr char kClimbing[] = "txt_winstreak_popup";
  static constexpr char kAtTop[] = "txt_winstreak_top";
  static constexpr char kCompleted[] = "txt_completed";

  /// The line for the race's state.
  static const char* StatusKey(bool isOver, int value);
  void DisplayComple(bool active);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Label> _event_SkyText;
  Ref<Label> _compleText;
};

}  // namespace roost
