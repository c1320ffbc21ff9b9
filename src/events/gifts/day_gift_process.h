#pragma once

#include "platform/scene/component.h"

namespace roost {

class AnimGiftController;
class Label;

/// One box of the two-day cycle. Before its day a tap shows what it holds; from its day on a tap
/// opens it and offers its coins, or ten times as many for a video. It opens once a cycle.
class DayGiftProcess : public Component {
 public:
  /// Its number in the cycle, from 1, as the layout gives it.
  int index = 1;

  int Day() const { return _day; }
  /// Sets the box's day and shows its state.
  void Init(int day);
  /// The coins it holds.
  int RewardCoin() const;

  void OpenGift();
  /// Shows it closed again.
  void CloseGift();
  /// Shows it opened, its glow off.
  void ShowOpened();
  void ClaimGift() const;
  void SetNoti(bool shown);

 private:
  void Bind(Binder& bind) override;

  bool IsReached() const;

  Ref<Node> _openGift;
  Ref<Node> _closeGift;
  Ref<Node> _lightVfxObj;
  Ref<Node> _notiObj;
  Ref<Label> _dayText;
  Ref<Label> t_valueCoin;
  Ref<AnimGiftController> _animGifts;
  int _day = 0;
  bool _isShowNoti = false;
};

}  // namespace roost
