#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Asks, over the continue popup, whether the player really gives up.
class PopupQuitLevel : public SingletonPopup<PopupQuitLevel> {
 public:
  /// Tells the balloon race of the loss, and goes home.
  static void GiveUp();

  void OnClickQuit();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
