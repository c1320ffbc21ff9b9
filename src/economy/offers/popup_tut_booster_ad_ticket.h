#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Explains what an ad ticket is for.
class PopupTutBoosterAdTicket : public SingletonPopup<PopupTutBoosterAdTicket> {
 public:
  void Open() { Show(); }
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
