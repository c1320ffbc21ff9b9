#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Sells the three packs of ad tickets to a player who wants to use one and has none.
class PopupPackAdTicket : public SingletonPopup<PopupPackAdTicket> {
 public:
  /// `callback` runs once the popup has closed, after a purchase or without one.
  void Open(Action callback = {});
  void Close() { Hide(_callback); }
  /// Grants tickets that the store has reported as bought.
  void OnPurchased(int tickets);

 private:
  void Bind(Binder& bind) override;

  Action _callback;
};

}  // namespace roost
