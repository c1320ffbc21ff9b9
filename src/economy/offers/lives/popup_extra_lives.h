#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Sells the extra-lives pack through `IAPManager`.
class PopupExtraLives : public SingletonPopup<PopupExtraLives> {
 public:
  void Show();
  void Close() { OnHide({}); }
  /// Grants the pack, which the store has reported as bought.
  void OnClickBuy();

 private:
  void Bind(Binder& bind) override;
  void OnHide(Action callback);
};

}  // namespace roost
