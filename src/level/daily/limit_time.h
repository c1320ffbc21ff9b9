#pragma once

#include "platform/core/time_span.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

/// A label that counts down to midnight.
class LimitTime : public Component {
 public:
  /// Hours, minutes and seconds, as "01:59:59".
  static std::string Describe(TimeSpan span);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { Run(CountDown()); }
  Steps CountDown();

  Ref<Label> _time;
  TimeSpan _left;
};

}  // namespace roost
