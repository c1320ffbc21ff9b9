#pragma once

#include "platform/scene/component.h"

namespace roost {

/// The video button of `PopupGetCoinFree`. It knows no daily limit.
class RewardedCoin : public Component {
 public:
  /// Tells the tasks and achievements that a video has earned `coins`.
  static void CountVideo(int coins);

 private:
  void Bind(Binder& bind) override;
  void OnClickRewardedCoin(int value);
};

}  // namespace roost
