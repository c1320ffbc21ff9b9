#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Explains the streak's three steps, and returns to `PopupSuperStreak`.
class PopupNotiSuperStreak : public SingletonPopup<PopupNotiSuperStreak> {
 public:
  void Show(bool isLose);
  void Close();

 private:
  void Bind(Binder& bind) override;

  bool _isLose = false;
};

}  // namespace roost
