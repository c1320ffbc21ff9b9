#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Explains the balloon race: a win lifts the bird a step, a loss costs a balloon, and a
/// milestone keeps it safe and pays a chest.
class PopupTutWinstreak : public SingletonPopup<PopupTutWinstreak> {
 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
