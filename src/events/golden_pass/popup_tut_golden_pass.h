#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Explains the golden pass: eggs from won levels fill its tiers, and each tier pays two cells.
class PopupTutGoldenPass : public SingletonPopup<PopupTutGoldenPass> {
 public:
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
