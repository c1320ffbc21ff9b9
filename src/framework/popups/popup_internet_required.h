#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Asks for a network, and stays until there is one.
class PopupInternetRequired : public SingletonPopup<PopupInternetRequired> {
 public:
  void Open() { Show(); }
  void Close();

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
