#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Says what the game keeps about the player.
class PopupPolicy : public SingletonPopup<PopupPolicy> {
 public:
  void Close(Action callback) { Hide(std::move(callback)); }
  void CloseToSetting();

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
