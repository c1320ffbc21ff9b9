#pragma once

#include "level/intros/mode_intro.h"

namespace roost {

/// Announces a level whose birds start in eggs.
class PopupHiddenBirds : public ModeIntro<PopupHiddenBirds> {
 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
