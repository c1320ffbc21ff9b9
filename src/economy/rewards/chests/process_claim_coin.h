#pragma once

#include "economy/rewards/chests/gift_complete.h"
#include "framework/skeletal/anim_base.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {

/// The bar that fills with every win, and the coin chest at its end.
class ProcessClaimCoin : public Component {
 public:
  /// Springs in and counts the win just made. It then tells the win popup whether the chest is due.
  void InitPopupWin(bool isPopupWin);
  /// Fills the bar up to the stored count.
  void CalProcess();
  /// Each shows a state at once: this device's, and the one that came from the backend.
  void SetProcessHome();
  void SetProcessLogin();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void SetProcess();
  void SettleChest();
  void ShowNoti();
  void Show(int wins, int chestIndex);

  Ref<Slider> _processbar;
  Ref<Label> _processText;
  Ref<Label> _tagText;
  Ref<AnimBase> _giftTrans;
  float _delayTime = 0.5;
  int _currentValue = 0;
  int _valueMax = 1;
  bool _isPopupWin = false;
};

}  // namespace roost
