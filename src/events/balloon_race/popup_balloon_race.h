#pragma once

#include <vector>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/layout/template.h"

namespace roost {

class DogBallonCtrol;
class EventTimeSkyBird;
class ScrollView;
class SkywardController;
class TriangleDisplay;
class WinStreakSlider;
class WinstreakChest;

/// The balloon race's track: a stretch for each milestone, the bird at the streak value, and
/// the chests. Opening with wins pending, it climbs them stretch by stretch; after a lost
/// balloon it plays the loss and, when the balloons are gone, the fall back to the last
/// milestone. The record is the only state that outlives the screen.
class PopupBalloonRace : public SingletonComponent<PopupBalloonRace> {
 public:
  /// Raised by the bird once it has taken off, and once it has begun to fall.
  Event<> OnProcessWin;
  Event<> OnProcessLose;

  /// The stretches, top first.
  const std::vector<Ref<WinStreakSlider>>& Sliders() const { return sliderList; }
  /// The stretch the value lies on, else the top one.
  WinStreakSlider* GetSlider() const;
  void DisplayTriagle(bool value);
  /// Pays a reached milestone's chest once, in the frame of the tap.
  void ClaimChest(WinStreakSlider& segment);
  /// Whether a climb or a fall is playing.
  bool IsMoving() const { return _isMoving; }

  void OnClickClose();
  void ShowTutWinstreak(bool value);
  /// Pays every reached chest not yet claimed, from the first milestone up, and hides the panel.
  void RewardComplete();
  /// Offers the collect-all panel while several reached chests wait.
  void ShowCollectAll();
  void HintItemGiftWinStreak();
  void ToggleNotiItemChest(WinstreakChest& chest);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  void BuildTrack();
  Steps CallProcessWinStreak();
  Steps WaitCallProcessLose();
  /// Puts the marker, the bird and the view at the fill of a stretch.
  void SnapToChild(WinStreakSlider& segment, bool move);
  void MoveMarker(WinStreakSlider& segment, float value);
  void LockScroll(bool locked);

  Ref<SkywardController> _skywardController;
  Template _winStreakPref;
  Ref<Node> content;
  Ref<EventTimeSkyBird> _eventTime;
  Ref<DogBallonCtrol> dogBalloon;
  Ref<TriangleDisplay> _triangleDisplay;
  Ref<Node> _popupTutSkyWardObj;
  Ref<Node> _rewardComplete;
  Ref<ScrollView> _scrollRect;
  std::vector<Ref<WinStreakSlider>> sliderList;
  Ref<WinstreakChest> _winstreakChest;
  Ref<WinStreakSlider> _winstrackCurrent;
  /// Below this height in the view, a chest's bubble opens downwards.
  float _bubbleFlipMargin = 450;
  bool _isMoving = false;
};

}  // namespace roost
