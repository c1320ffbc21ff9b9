#pragma once

#include "economy/balances/counting_label.h"
#include "economy/balances/owed_rewards.h"
#include "framework/singleton.h"
#include "platform/layout/template.h"
#include "platform/ui/group.h"

namespace roost {

class Canvas;
class CoinFan;

/// Earns and spends coins, and runs the strip of balance bars at the top of the screen.
///
/// The static operations work on any screen: without a strip they change the balance and show
/// nothing. None of them checks the balance, so compare it with the price first.
class CurrencyController : public SingletonComponent<CurrencyController> {
 public:
  /// Seconds from the start of an animated grant until its coins are credited.
  static constexpr float kCreditDelay = 1.4;

  /// Ad tickets were bought: shows their number under the ticket bar.
  static inline Event<int> OnDisplayNewAdTicket;

  static int GetCoinNumber();
  static void EarnCoin(int coins);
  /// The label counts down.
  static void SpendCoin(int coins);
  /// The label changes at once.
  static void SpendCoinToPurchaseBooster(int coins);
  static void SpendCoinUnlockBuilding(int coins) { SpendCoinToPurchaseBooster(coins); }

  /// The usual way to give coins: they fly to the bar, and are on record as owed until they land.
  static void InitCoin(int coins);
  /// The same for coins already on record. If those have been settled meanwhile, they only fly.
  static void InitCoin(const Debt& debt);
  /// Stops the flying coins. What they stand for is still credited.
  static void ResetCoin();

  /// Shows the stored balance.
  static void GetCoin();
  /// Counts the label to `target`. It changes no balance, so store `target` before the count ends.
  static void UpdateCoin(int target);
  /// Opens the shop on its coin page.
  static void OnclickBuyCoin();
  static void PlayAudioGetCoin();
  static void PlayAudioCollectCoin();

  /// Shows or hides the whole strip.
  void ActiveAllBalance(bool value) { _balanceCoinTrans->SetActive(value); }
  /// Shows the strip, the first time only.
  void SetPosBalance();
  /// Moves the strip aside: at once when `early`, or else in a slide.
  void MoveOutBalanceCoin(bool early);
  void MoveInBalanceCoin(float delay);
  Node& LiveBalanceObj() const { return *_liveBalanceObj; }

 private:
  static void TakeCoins(int coins);

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { OwedRewards::SettleAll(); }

  void SetBGBalanceCoin(bool withPopup);
  void OnMoveBalance(float delay);
  void OnSetCanvasBallance(bool raised);
  void ShowNewAdTicketAdded(int tickets);
  void OnClickBalanceLive();

  CountingLabel _coinTxt{GetCoinNumber};
  Ref<CoinFan> _coinFan;
  Ref<Node> _bgWithoutPopup;
  Ref<Node> _bgWithPopup;
  Ref<Node> _coinBalanceObj;
  Ref<Node> _candyObj;
  Ref<Node> _liveBalanceObj;
  Ref<Node> _balanceAdTicket;
  Ref<Canvas> _canVasBallance;
  /// The strip, which slides and fades.
  Ref<Group> _balanceCoinTrans;
  Template _valueTemplate;
  float _restX = 0;
  bool _wasPlaced = false;
  Tween _slide;
  Tween _fade;
};

}  // namespace roost
