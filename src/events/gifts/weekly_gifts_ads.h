#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class DayGiftProcess;
class Label;

/// What an opened two-day box offers: its coins, or ten times as many for a video. Paying marks the
/// box opened in the same step, so that it pays once.
class WeeklyGiftsAds : public SingletonPopup<WeeklyGiftsAds> {
 public:
  static constexpr int kVideoTimes = 10;

  using SingletonPopup::Show;
  void Show(DayGiftProcess& giftProcess, int value);
  void ShowSample() override;

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void JustClaim();
  void ClaimCoinAds();
  void Pay(int coins);

  Ref<Label> def_coin;
  Ref<Label> ads_coin;
  int value = 0;
  int _index = 0;
  Ref<DayGiftProcess> giftProcess;
  bool _paid = false;
};

}  // namespace roost
