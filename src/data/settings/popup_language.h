#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

/// The language picker. A choice loads the home screen afresh, so in a level it leaves the level.
class PopupLanguage : public SingletonPopup<PopupLanguage> {
 public:
  void Show();
  /// Returns to the settings.
  void Close();
  /// Hides the popup and then the banners, and runs `callback`.
  void OnHide(Action callback);
  void SetLanguage(const std::string& code);

 private:
  void Bind(Binder& bind) override;
  /// Ticks the current language: the mark whose id is its code.
  void OnCreate() override;
};

}  // namespace roost
