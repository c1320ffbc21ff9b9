#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Asks whether to spend a life on starting the level again.
class PopupRetryConfirm : public SingletonPopup<PopupRetryConfirm> {
 public:
  void Retry();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
