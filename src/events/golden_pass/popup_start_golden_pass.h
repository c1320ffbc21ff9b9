#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class EventTime;

/// Opens the month's golden pass: its start button starts it and opens the pass screen, and
/// closing it starts the pass all the same.
class PopupStartGoldenPass : public SingletonPopup<PopupStartGoldenPass> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void OnClickStart();
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<EventTime> _eventTime;
};

}  // namespace roost
