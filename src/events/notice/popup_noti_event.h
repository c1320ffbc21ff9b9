#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// A notice about the events, with a gift of coins that every showing offers again.
/// Opened with `Show()`.
class PopupNotiEvent : public SingletonPopup<PopupNotiEvent> {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { Init(); }

  void Init();
  void OnClickClaim();
  void Close();

  Ref<Label> t_coinValue;
  int _coinValue = 200;
};

}  // namespace roost
