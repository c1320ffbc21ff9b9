#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Gives half an hour of infinite lives. It counts its daily allowance down but never checks it:
/// that is for whoever opens it.
class PopupBigEffort : public SingletonPopup<PopupBigEffort> {
 public:
  void OnClickClaim();

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
