#pragma once

#include "economy/balances/owed_rewards.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class ChestController;
class Label;

/// The final chest of a golden pass completed on the VIP track: coins, once, as the ended pass
/// gives way to the next month's.
class PopupChestGoldenPass : public SingletonPopup<PopupChestGoldenPass> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void OnOpenChest();
  /// Only once the chest is open; the coins fly as the popup goes.
  void Close();
  void DisplayButton(bool show);
  void GetReward();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<ChestController> _chestContrller;
  Ref<Node> _originalPosChest;
  Ref<Node> _coinRect;
  Ref<Label> _coinTxt;
  Ref<Node> targetPos;
  Ref<Node> _confirmObj;
  Ref<Node> NextStepObj;
  float _duration = 0.5F;
  int _coinValue = 5000;

  bool _canOpen = false;
  bool _isOpened = false;
  Vec2 _originalItemPos;
  Debt _debt;
};

}  // namespace roost
