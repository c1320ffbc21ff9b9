#pragma once

#include <optional>
#include <vector>

#include "events/lucky_wheel/lucky_wheel_reward.h"
#include "framework/popups/singleton_popup.h"
#include "platform/animation/tween.h"

namespace roost {

class Label;
class LuckyWheelSlot;
class Slider;

/// The lucky wheel: a spin earned by a win streak, or bought with a ticket or a video, lands on one
/// of eight slots and pays it at the claim. Every fifty spins a crown can be taken.
class PopupLuckyWheel : public SingletonPopup<PopupLuckyWheel> {
 public:
  static constexpr int spinBonusTarget = 50;

  /// `isOnClickPointer` when the player opened it, which gives the wheel a shake.
  void Open(bool isOnClickPointer);
  void ShowSample() override { Open(false); }

  bool IsFreeSpin() const { return _isFreeSpin; }
  /// The slots in their order on the wheel.
  std::vector<LuckyWheelReward> Slots() const;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void OnStart();
  void HandleButtons();
  void UpdateTextAdTag();
  static void HandleShowBalance(bool value);

  void Spin(bool paid);
  void WatchToSpin();
  /// False, having spent nothing, when the drawn slot is missing.
  bool DrawReward();
  void OnSpin();
  Steps CountTimeSpin(float seconds);
  void PointerWhenSpin();
  void ClickOnPointer();
  void Claim();
  void GetCrown();
  void Close();
  void UpdateLuckyWheelData() const;
  void PayReward() const;
  void OnHide(Action callback);

  std::vector<Ref<LuckyWheelSlot>> rewardList;
  Ref<Node> wheelContainer;
  Ref<Node> rectSpin;
  Ref<Node> wheelPointer;
  Ref<Node> wheelSpin;
  Ref<Node> itemSelected;
  Ref<Node> currentWinStreak;
  Ref<Node> buttonClaimContainer;
  Ref<Node> buttonSpinContainer;
  Ref<Node> buttonSpinFree;
  Ref<Node> buttonSpinPaid;
  Ref<Label> textAdTag;
  Ref<Label> textSpinBonus;
  Ref<Label> textWinStreak;
  Ref<Slider> sliderSpinBonus;
  float timeSpin = 0;
  bool wasRotate = false;
  bool onPointer = false;
  bool _isFreeSpin = false;
  /// The spin takes a ticket, or one of the day's videos, charged at the claim with the reward.
  bool _isTicketSpin = false;
  bool _isVideoSpin = false;
  bool _claimed = false;
  std::optional<LuckyWheelReward> reward;
  Tween _pointerTween;
};

}  // namespace roost
