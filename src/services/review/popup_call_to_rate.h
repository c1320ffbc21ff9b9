#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Asks the player for one to five stars. The rate button shows once a star is chosen; rating
/// stores the stars for good, and five of them go on to the platform's in-app review. Closing
/// stores nothing, so the prompt comes again.
class PopupCallToRate : public SingletonPopup<PopupCallToRate> {
 public:
  /// Tells every star how many are chosen.
  Event<int> EvtUpdateRateStarStatus;
  /// The stars chosen last; 0 before any choice.
  int CurrentStar = 0;

  /// `callback` runs once the popup has hidden, whether the player rated or closed.
  void Open(Action callback);
  void Close();
  void Rate();
  /// Shows the rate button, once, in place of the call to action.
  void ShowButtonRate();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _rTButtonRate;
  Ref<Node> _objButtonRate;
  Ref<Node> _objTextCTA;
  Action _callback;
  bool _revealing = false;
};

}  // namespace roost
