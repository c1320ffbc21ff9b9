#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/balloon_race/state_anim_sky_ward.h"
#include "framework/helpers/state_controller.h"
#include "platform/scene/component.h"

namespace roost {

class BirdBaloonStateMachine;
class Group;
class Rig;

/// The bird that rides the balloon race's track under its balloons: it stands on the ground
/// before the first win, takes off, climbs, lands on milestones, loses a balloon with a lost
/// level, and falls back to its last milestone when none is left. How many balloons it has is
/// the record's counter; each clip list holds one clip for each count.
class DogBallonCtrol : public Component {
 public:
  static constexpr char SFX_BALOON_BREAK[] = "POP";
  static constexpr char SFX_FALLING[] = "Ballon_Bird_Falling";
  static constexpr char kLoseEvent[] = "LOSE";
  static constexpr char kLandEvent[] = "VFX";

  /// Builds the states, at `target` height with the streak `mileStone`, and starts with a lost
  /// balloon if the record holds one.
  void Init(float target, int mileStone);
  /// Nothing when it is in that state already.
  void ChangeState(StateAnimSkyWard type);
  StateAnimSkyWard CurrentState() const { return _stateAnimBirdBallonCurrent; }
  /// Runs the current state's step, as the track does at each of its steps.
  void DoState();
  void ExitState() { StateController.ExitState(); }

  /// Plays a clip, unless it is the one playing; `eventCallBack` hears the events called
  /// `eventName`.
  void SetAnimation(const std::string& name, bool loop, float timeScale = 1,
                    const std::string& eventName = "", Action eventCallBack = {},
                    Action CompleteCallBack = {});
  /// The clip of a list for a count of balloons, the nearest there is.
  static const std::string& ClipFor(const std::vector<std::string>& clips, int count);
  void SetPos(float target, int value);
  void DisplayShadow();
  void PlaySfx(const char* name);
  void DisplayVFX(bool value);
  void SetTargetPos(float target) { TargetPos = target; }
  void SetMilestone(int value) { MileStone = value; }
  /// Puts it at the target height, wherever it is across.
  void RiseToTarget();

  float TargetPos = 0;
  int MileStone = 0;
  std::vector<std::string> _animTakeOff;
  std::vector<std::string> _animFly;
  std::vector<std::string> _animFlyUp;
  std::vector<std::string> _animIde;
  std::vector<std::string> _animLand;
  std::vector<std::string> _animLose;
  std::vector<std::string> _animFalling;
  std::string _animRecoBaloon;
  const std::string& CurrentAnim() const { return _currentAnim; }

 private:
  void Bind(Binder& bind) override;
  void OnDeactivate() override;
  BirdBaloonStateMachine* StateOf(StateAnimSkyWard type) const;

  Ref<Rig> _anim;
  Ref<Group> _shadowImg;
  Ref<Node> _vfxObj;
  /// Its height when it stands on the ground.
  float _groundHeight = -72;
  std::string _currentAnim;
  StateAnimSkyWard _stateAnimBirdBallonCurrent = StateAnimSkyWard::IDLE;
  roost::StateController StateController;
  std::unique_ptr<BirdBaloonStateMachine> BirdBaloonIdleState;
  std::unique_ptr<BirdBaloonStateMachine> BirdBaloonFlyUpState;
  std::unique_ptr<BirdBaloonStateMachine> BirdBaloonBreakState;
  std::unique_ptr<BirdBaloonStateMachine> BirdBaloonDownState;
  std::unique_ptr<BirdBaloonStateMachine> BirdBaloonHacanhState;
};

}  // namespace roost
