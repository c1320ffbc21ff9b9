#pragma once

#include "framework/popups/base_popup.h"
#include "framework/popups/popup_manager.h"

namespace roost {

/// The base of every concrete popup `T`, of which one is open at a time. A family of popups
/// keeps what it shares in a `Base`, to which the constructor's arguments go.
template <class T, class Base = BasePopup>
class SingletonPopup : public Base {
 public:
  /// The popup, made from its layout when there is none. One that is hiding counts as gone, and one
  /// that is not shown or queued by the end of the frame is destroyed again.
  static T& Instance() {
    T* found = Find();
    return found ? *found : PopupManager::CreateNewInstance<T>();
  }

  /// The popup if it exists, without making it.
  static T* Find() {
    return _instance && !_instance->IsGone() ? static_cast<T*>(_instance.Get()) : nullptr;
  }

  static bool IsOpen() { return Find() && _instance->IsShowed(); }

 protected:
  template <class... Args>
  explicit SingletonPopup(Args... args) : Base(args...) {
    if (!Find()) _instance = this;
  }

 private:
  static inline Ref<BasePopup> _instance;
};

}  // namespace roost
