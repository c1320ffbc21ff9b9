#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Follows a level won for the bird race: the streak climbs, the win scores its step of the
/// ladder, and the score goes to the board. Then the ordinary win popup takes over.
class PopupWinBirdRace : public SingletonPopup<PopupWinBirdRace> {
 public:
  void Show();
  void ShowSample() override;
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _process;
};

}  // namespace roost
