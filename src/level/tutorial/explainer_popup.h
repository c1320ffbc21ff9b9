#pragma once

#include "framework/popups/base_popup.h"

namespace roost {

/// A popup that only explains something: all of it is in its layout, but for the handler "Close".
class ExplainerPopup : public BasePopup {
 public:
  void Close() { Hide(); }

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace roost
