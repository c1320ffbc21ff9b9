#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Explains the bird race: the ladder of wins, the board and the chests.
class PopupTutBullSeye : public SingletonPopup<PopupTutBullSeye> {
 public:
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
