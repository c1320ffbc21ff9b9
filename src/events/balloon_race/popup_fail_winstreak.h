#pragma once

#include "platform/layout/template.h"
#include "platform/scene/component.h"

namespace roost {

class AnimBase;
class Image;
class Label;
class Slider;
struct UserDataBalloonRace;
struct WinStreakSO;

/// A panel that shows the player's avatar on the stretch between two milestones of the balloon
/// race, at the streak value reached.
class PopupFailWinstreak : public Component {
 public:
  /// The milestones either side of the value, the value, and how far it is between them.
  struct Stretch {
    int left = 0;
    int right = 1;
    int bird = 0;
    float bar = 0;
  };
  /// Where the record stands once its pending wins are counted. The record is left alone.
  static Stretch StretchOf(UserDataBalloonRace race, const WinStreakSO& table);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Label> m_mile_left;
  Ref<Label> m_mile_right;
  Ref<Label> m_mile_bird;
  Ref<Slider> m_slider;
  Ref<Node> _bird;
  Ref<Node> _horiLayoutGroup;
  Template _separetorPref;
  Ref<Image> _ava;
  Ref<AnimBase> _frame;
  float _height = 660;
  /// Where the avatar stands across at the start of the bar.
  float _birdStart = 142;
};

}  // namespace roost
