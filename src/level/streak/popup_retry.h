#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// After a loss: retry with the streak one step lower for a video, or without it.
class PopupRetry : public SingletonPopup<PopupRetry> {
 public:
  void OnClickKeepST();
  void OnClickJustRetry();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Retry();

  Ref<Label> _questionText;
};

}  // namespace roost
