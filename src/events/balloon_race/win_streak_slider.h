#pragma once

#include <functional>

#include "events/reward_vip_pass.h"
#include "platform/layout/template.h"
#include "platform/scene/component.h"

namespace roost {

class Button;
class DisplayProcess;
class Label;
class WinstreakChest;
class WinstreakUI;

/// One stretch of the balloon race's track: from the milestone below it up to its own, with its
/// bar, its step marks, its scenery and the chest that its milestone pays.
class WinStreakSlider : public Component {
 public:
  /// How a fill ended: at the value it was sent to, or at the top of the stretch.
  enum class Fill { Running, Reached, Complete };

  /// Streak values from `minValue` up to, not including, `minValue` + `maxValue`.
  float minValue = 0;
  float maxValue = 1;
  /// Its milestone row.
  int index = 0;

  void ShowInfo(int row, float start, float length, int mileStone);
  void InitDataChest(const RewardVipPassList& rewards);
  /// Whether the value lies on this stretch; at the top of the track, its end counts too.
  bool CheckSlider(int value, bool isMax) const;
  /// Sets the bar for the value, lights the milestone and draws the step marks.
  void Display(int value, bool isMax, bool claimed);
  /// The filled share of the bar, to two decimals.
  float Fraction() const;
  /// The height of the fill above the start of the track.
  float FillHeight() const;
  float Height() const { return _height; }
  /// Rises to the value; a fill that will reach the end passes the milestone first. `onUpdate`
  /// hears the streak value at each frame.
  void CallProcees(int value, std::function<void(Fill)> callBack,
                   std::function<void(float)> onUpdate);
  /// Drains to the start of the stretch.
  void CallProcessLose(std::function<void()> callBack, std::function<void(float)> onUpdate);
  void ProcessComplete(bool scale, bool claimed, int value);
  void DisplayReceivedReward(bool claimed, bool scale);

  WinstreakChest& Chest() const { return *chest; }
  Button& ChestButton() const { return *chestBtn; }
  Node& TriaParent() const { return *_triaParent; }

 private:
  void Bind(Binder& bind) override;
  void OnClickRewradChest();
  void InsSeparator();

  Ref<WinstreakChest> chest;
  Ref<Button> chestBtn;
  Ref<Node> claim;
  Ref<Node> Tick;
  Ref<Node> _iconClaim;
  Ref<Node> _triaParent;
  Ref<DisplayProcess> slider;
  Ref<Node> StartPos;
  Ref<Label> endText;
  Ref<WinstreakUI> winstreakUI;
  Ref<Node> _vfx;
  Template _separetorPref;
  Ref<Node> _separatorParent;
  float _height = 832;
  int _valueprocess = 0;
};

}  // namespace roost
