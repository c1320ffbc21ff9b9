#pragma once

#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;

/// The side of the task popup that offers the next area for coins.
class NextAreaOffer : public Component {
 public:
  /// Grows with the stars that the current chapter cost.
  static int CoinAmountToUnlock();

  /// Also swaps the home screen's balances for the coins alone, above the popup.
  void Show();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _areaImg;
  Ref<Label> _areaNameTxt;
  Ref<Label> _unlockTxt;
  Ref<Node> _unlockHand;
};

}  // namespace roost
