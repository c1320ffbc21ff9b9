/*
 * Brings in a chest, opens it on a tap and pays its coins as the popup leaves. First activation
 * records the debt before the chest can be tapped. From there two flags keep the order: the landed
 * chest sets _canOpen, the tap spends it, and the finished opening sets _isOpened, without which
 * Close does nothing. The recorded debt is handed to CurrencyController after hiding.
 */
#include "events/golden_pass/popup_chest_golden_pass.h"

#include "economy/balances/currency_controller.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "framework/action_event.h"
#include "framework/widgets/chest_controller.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kGrowDelay = 0.01F;

}  // namespace

ROOST_COMPONENT(PopupChestGoldenPass);

void PopupChestGoldenPass::Bind(Binder& bind) {
  bind.Field("chestContrller", _chestContrller);
  bind.Field("originalPosChest", _originalPosChest);
  bind.Field("coinRect", _coinRect);
  bind.Field("coinTxt", _coinTxt);
  bind.Field("targetPos", targetPos);
  bind.Field("confirmObj", _confirmObj);
  bind.Field("nextStepObj", NextStepObj);
  bind.Field("duration", _duration);
  bind.Field("coinValue", _coinValue);
  bind.Handler("OnOpenChest", &PopupChestGoldenPass::OnOpenChest);
  bind.Handler("Close", &PopupChestGoldenPass::Close);
}

// The coins go on record in the frame that replaces the ended pass, so a kill from here on neither
// loses them nor lets the chest be earned again.
void PopupChestGoldenPass::OnFirstActive() {
  // The laid-out place is kept before the coins are moved to targetPos and shrunk to nothing,
  // because OnOpenChest flies them back to it.
  _originalItemPos = _coinRect->anchoredPosition;
  _coinRect->anchoredPosition = targetPos->anchoredPosition;
  _coinRect->SetScale(0);
  _coinTxt->SetText(Format("{0}", _coinValue));
  if (!GoldenPassDataManager::IsOverTime() || !GoldenPassDataManager::IsChestDue()) return;
  _debt = OwedRewards::Record({REWARDGAINTYPE::Coins, _coinValue}, CoinLocation::GoldenPass);
  ActionEvent::OnResetDataGoldenPass();
}

void PopupChestGoldenPass::Show() {
  _chestContrller->SetActive(false);
  // The chest stays hidden until the popup's own show callback runs, and the open button appears
  // only after the jump has ended.
  BasePopup::Show([this] {
    _chestContrller->SetActive(true);
    _chestContrller->InitChestWithJump(_originalPosChest->anchoredPosition, [this] {
      _canOpen = true;
      DisplayButton(true);
    });
  });
}

void PopupChestGoldenPass::DisplayButton(bool show) {
  _confirmObj->SetActive(show);
  NextStepObj->SetActive(!show);
}

void PopupChestGoldenPass::OnOpenChest() {
  // The exchange spends the permission, so a second tap during the opening returns here and cannot
  // start it twice.
  if (!std::exchange(_canOpen, false)) return;
  DisplayButton(false);
  _chestContrller->OpenChest([this] {
    _isOpened = true;
    _coinRect->SetActive(true);
    Tweens::AnchorPos(_coinRect, _originalItemPos, _duration).SetEase(Ease::OutBack);
    Tweens::Scale(_coinRect, 1, _duration).SetDelay(kGrowDelay).SetEase(Ease::OutBack);
  });
}

void PopupChestGoldenPass::Close() {
  if (!_isOpened) return;
  Hide([this] { GetReward(); });
}

// What is not on record was never earned: the gallery's chest pays nothing.
void PopupChestGoldenPass::GetReward() {
  if (_debt.id != 0) CurrencyController::InitCoin(_debt);
}

}  // namespace roost
