#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// The whole flock on one page.
class PopupCollectionBird : public SingletonPopup<PopupCollectionBird> {
 public:
  void Open();
  void ShowSample() override { Open(); }

 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
