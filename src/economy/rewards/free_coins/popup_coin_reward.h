#pragma once

#include "framework/popups/singleton_popup.h"
#include "framework/skeletal/anim_base.h"
#include "platform/ui/label.h"

namespace roost {

/// The free coin chest: a few coins every hour, and more for a video a few times a day.
class PopupCoinReward : public SingletonPopup<PopupCoinReward> {
 public:
  static constexpr int kChestValue = 10;
  static constexpr int kVideoAdCoinAmount = 50;

  void Open();
  void ShowSample() override { Open(); }

 private:
  void Bind(Binder& bind) override;
  void Refresh();
  Steps CountDown();

  void Claim();
  void PayChest();
  void WatchVideo();
  void PayVideo();
  /// After a claim, an interstitial comes first.
  void Close();
  /// Leaves the balance bars as they are.
  void CloseOnly();

  Ref<Label> _textValue;
  Ref<Label> _textAdTag;
  Ref<Node> _buttonClaim;
  Ref<Node> _buttonConfirm;
  Ref<Node> _chestOpenEffect;
  Ref<AnimBase> _chestAnim;
  StepsHandle _countdown;
  bool _claimed = false;
  bool _canShowAd = false;
};

}  // namespace roost
