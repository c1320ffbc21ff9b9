#pragma once

#include "level/intros/mode_intro.h"

namespace roost {

/// Announces a level's budget of moves.
class PopupMoveLimit : public ModeIntro<PopupMoveLimit> {
 public:
  void Show(int moves);
  void ShowSample() override { Show(24); }

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _numberMove;
};

}  // namespace roost
