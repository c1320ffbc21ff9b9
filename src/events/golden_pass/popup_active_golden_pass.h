#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class EventTime;

/// Sells the pass's VIP track, or, once the pass has ended, closes it: with the final chest for a
/// pass completed on the VIP track, else with the next month's pass.
class PopupActiveGoldenPass : public SingletonPopup<PopupActiveGoldenPass> {
 public:
  void Show(bool isOverTime);
  void ShowSample() override { Show(false); }
  /// The store has reported the track as bought, whether or not the popup is open.
  void OnClickBuy();
  void OnClickConfirm();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Node> _inforActiveObj;
  Ref<Node> _rewardObj;
  Ref<Node> _closeBtn;
  Ref<EventTime> _eventTIme;
  bool _isOverTime = false;
};

}  // namespace roost
