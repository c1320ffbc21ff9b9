#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Ends a lost level: going home breaks the super streak, and a retry for a video keeps it.
class PopupLoseManager : public SingletonPopup<PopupLoseManager> {
 public:
  void Home();
  void Retry();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Label> _levelTxt;
  Ref<Label> _header;
};

}  // namespace roost
