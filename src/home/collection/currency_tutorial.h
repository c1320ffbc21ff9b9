#pragma once

#include "framework/popups/base_popup.h"

namespace roost {

/// An explainer of one of the collection's currencies: a page with a banner beneath it. It closes
/// only by its button, so that nothing it does on closing is skipped by a tap beside it.
class CurrencyTutorial : public BasePopup {
 public:
  void Open();
  void Close();

 protected:
  void BindBase(Binder& bind) override;
  /// Runs as the close begins; what it returns runs once the explainer has gone.
  virtual Action OnClosing() { return {}; }
};

}  // namespace roost
