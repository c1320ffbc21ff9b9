#pragma once

#include <string>

#include "events/counters/counter_progress.h"
#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace roost {

class Label;
class Slider;

/// The base of a counter event's home icon: a bar, a count and the time left. A gain stays off the
/// icon until its flying reward arrives and calls `AnimateGain`.
class CounterIcon : public Component {
 public:
  void Redraw();
  void AnimateGain();
  std::string GetTimeUp() const { return TimeLeftText(CycleEnd() - DateTime::Now()); }

 protected:
  virtual CounterProgress Progress() const = 0;
  virtual DateTime CycleEnd() const = 0;
  /// The pending gain has been shown.
  virtual void ClearPending() = 0;

  void WriteTexts(bool withPendingGain);

  void BindBase(Binder& bind) override;
  void OnFirstActive() override {
    Redraw();
    KeepTimeLeft();
  }
  /// Counts the time left down from now on, as the other events' icons do.
  void KeepTimeLeft() { Run(CountTimeLeftDown()); }

 private:
  void WriteTimeLeft();
  Steps CountTimeLeftDown();

  Ref<Slider> _progress;
  Ref<Label> _textProgress;
  Ref<Label> _textTimeUp;
  /// Takes the count and the target.
  std::string _countFormat = "{0}/{1}";
};

}  // namespace roost
