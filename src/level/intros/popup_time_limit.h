#pragma once

#include "level/intros/mode_intro.h"

namespace roost {

/// Announces a level's budget of seconds.
class PopupTimeLimit : public ModeIntro<PopupTimeLimit> {
 public:
  void Show(int seconds);
  void ShowSample() override { Show(90); }

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _timeLimit;
};

}  // namespace roost
