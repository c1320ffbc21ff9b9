#pragma once

#include "framework/helpers/state_controller.h"
#include "level/bird/bird_data_game_play.h"
#include "level/bird/bird_states.h"
#include "platform/animation/tween.h"
#include "platform/layout/template.h"

namespace roost {

class AnimBirdController;
class Canvas;
class EggController;
class Particles;
class Tube;

enum class StateBird { Idle, Fly, None };

/// One bird on the board. It decides nothing: its branch says when to lift, land, fly and doze.
/// Birds come from the pool, and return to it when they have flown away.
class BirdController : public Component {
 public:
  BirdDataGamePlay BirdData;
  Ref<Tube> CurrentBranch;
  /// The seconds of its latest flight between branches.
  float Duration = 0;
  bool IsSuperMove = false;
  bool IsInEgg = false;

  StateBird State() const { return _state; }
  /// Whether it is on its way to a branch.
  bool IsFlying() const { return _flight.IsRunning(); }
  /// Its colour, even in the egg.
  BirdType TrueType() const { return _currentType; }

  /// Joins `branch` at `local` of its `branchSlot` slots, and flies in.
  void Init(BirdDataGamePlay data, Tube& branch, int branchSlot, int local);

  void MoveUp(float delayTime);
  void MoveDown(float delayTime);
  /// Each flies as number `index` of its run to a branch that held `originalChildCount` birds.
  void MoveOut(Tube& branch, int originalChildCount, int index);
  void MoveBack(Tube& branch, int originalChildCount, int index, Action onComplete);
  /// The most seconds by which number `index` of a run starts its flight back late.
  float MoveBackDelay(int index) const;

  /// Cheers, and settles again.
  void PlayIdle();
  /// On a completed branch: hops and dozes off, or only dozes off.
  void ChangeStatusBirdIdle();
  void BirdSleep();
  /// Leaves the board for the point `dir` of `parent`.
  void Fly(Node& parent, Vec2 dir, float duration);

  /// `bird.ChangeState(bird.SuperMoveState())` grants the super move.
  void ChangeState(StateMachine& newState) { _stateController.ChangeState(newState); }
  StateMachine& SuperMoveState() { return _stateSuperMove; }
  /// Ends whatever state it is in, for good: an egg hatches.
  void EndState();
  void HiddenBird();
  void EggHatch();

  void PlayBirdEffect();

 private:
  enum class Clip { TakeOff, Fly, Lifted, Land, Cheer, Breathe, Look, Ruffle, Doze = 11 };
  enum class Order { InEgg = 2, Resting, Lifted, Leaving };

  void Bind(Binder& bind) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void ShowInfor();
  void Play(Clip clip, bool loop, float timeScale = 1, Action onComplete = {});
  float LengthOf(Clip clip, float timeScale) const;
  /// Plays the clip once and waits for as long as it lasts.
  Wait PlayOnce(Clip clip, float timeScale = 1);
  void PlayRandomIdle();
  void SetLayerBird(Order order);
  void Face(bool towardsTrunk);
  void StopMoving();
  /// Moves to the care of `branch` without moving on screen, and returns where it is to stand.
  Vec2 AimAt(Tube& branch, int slot);

  Steps Arrive(int local);
  Steps Lift(float delayTime);
  Steps Land(float delayTime);
  Steps Travel(Vec2 target, float delay, bool takesOff, Action onComplete);
  Steps Cheer();
  Steps ShowOff();
  Steps DozeOff();
  Steps Leave(Vec2 target, float duration);

  Ref<AnimBirdController> _anim;
  Ref<Canvas> _layerBird;
  Ref<Particles> _effectBird;
  Template _eggTemplate;
  Ref<EggController> _eggController;
  /// Where it flies in from, relative to its branch's trunk end.
  Vec2 _entry;
  /// How far a flight rises above the straight way.
  float _flightArc = 0;

  StateController _stateController;
  StateHiddenBird _stateHiddenBird{*this};
  StateBirdSuperMove _stateSuperMove{*this};
  StateBird _state = StateBird::None;
  BirdType _currentType = BirdType::None;
  Clip _lastIdle = Clip::Ruffle;
  /// Lifting or landing; travelling; and resting on a completed branch.
  StepsHandle _pose;
  StepsHandle _flight;
  StepsHandle _rest;
  Tween _tween;
  bool _isLifted = false;
};

}  // namespace roost
