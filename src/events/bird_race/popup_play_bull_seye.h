#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class EventTime;

/// Enters the bird race. Opening it starts a fresh race; Play goes into the next level with the
/// race counting.
class PopupPlayBullSeye : public SingletonPopup<PopupPlayBullSeye> {
 public:
  void Show();
  void ShowSample() override;
  void OnClickPlay();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;

  Ref<EventTime> _time;
};

}  // namespace roost
