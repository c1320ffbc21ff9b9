#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// The window that frames the seasonal offers on the home screen, with the balance bar above it
/// and the stars and lives out of the way.
class PopupPackEvent : public SingletonPopup<PopupPackEvent> {
 public:
  void Show();
  void Close();
  void ShowSample() override { Show(); }
  /// Closes the window once one of its packs has been granted.
  void OnClickBuyPack();

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
