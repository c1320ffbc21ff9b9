#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/game_types.h"
#include "framework/helpers/state_controller.h"
#include "platform/ui/input.h"

namespace roost {

class AnimBirdController;
class Canvas;
class Graphic;
class PointController;
class SlotController;
class StateCommingBirdTM;
class StateDoingBirdTM;
class StateLeavingBirdtTM;
struct BirdDataGamePlay;

/// A bird of the triple game. It flies in to a perch, waits there until it is pressed and picked,
/// flies down into the row, slides along it, and either leaves with two of its kind or flies back
/// to a perch when a full row sends it back.
class BirdTripleMatchController : public Component, public PointerHandler {
 public:
  // The bird's clips by index.
  static constexpr int kFly = 1;
  static constexpr int kHeld = 2;
  static constexpr int kLand = 3;
  static constexpr int kSkin4Idle = 12;
  static constexpr float kArrivalSpeed = 3;
  static constexpr float kFlightSpeed = 4;

  BirdTripleMatchController();
  ~BirdTripleMatchController() override;

  void Init(const BirdDataGamePlay& data, int layer, Vec2 originalPos, PointController& point);
  void ShowInfor();
  /// An idle other than the one drawn last.
  int GetAnimIdleRan();
  void DisplayBird();
  void SetOderInLayer(int order);
  /// "ui" lifts the bird above the perches; `isValue` lets it be pressed.
  void SetLayer(const std::string& name, bool isValue);
  void ChangeState(StateMachine& state) { _states.ChangeState(state); }
  void SetPosOriginal(Vec2 position);
  /// Picked: the bird leaves its perch for `target`.
  void DetechBird(Vec2 target);
  void InitSlot(SlotController* slot);
  void Movement(Vec2 target, Action callBack);
  void Flip(Vec2 target);
  /// One frame of a flight or slide along the row, which slows down as it nears `target`.
  void MovementSlot(Vec2 target, Action callBack = {});
  void MoveBack(Action callBack);
  /// Back to a perch from wherever the bird is: in the row, or still on its way there.
  void SendBack();
  void SetScale(Vec2 target, float delayTime, Action callBack);
  void Mach3Bird(SlotController& slot, bool value, Action callBack);
  void DisplayVfxSlot();
  void PlayAnim(int index, bool loop, float speed, Action onComplete = {});

  BirdType Kind() const { return _kind; }
  int Id() const { return _id; }
  PointController* Point() const { return _point.Get(); }
  SlotController* SlotItem() const { return _slotItem.Get(); }
  StateController& States() { return _states; }
  StateMachine& DoingBirdTM();
  StateMachine& LeavingBirdtTM();
  /// Whether it waits on its perch and would answer a press.
  bool IsPickable() const;

  bool IsMoving = false;
  Vec2 TargetMove;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerLeave(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void Bind(Binder& bind) override;
  void OnFrame() override;
  Steps WaitMatch3Birds(Ref<SlotController> slot, bool isMide, Action callBack);
  void ShowIdle();

  Ref<AnimBirdController> _anim;
  Ref<Canvas> _canvas;
  Ref<Graphic> _collider;
  Ref<Node> _matchVfx;
  Ref<Node> _detachSlotVfx;
  StateController _states;
  std::unique_ptr<StateCommingBirdTM> _comming;
  std::unique_ptr<StateDoingBirdTM> _doing;
  std::unique_ptr<StateLeavingBirdtTM> _leaving;
  float _duration = 1;
  float _speedMove = 6;
  std::vector<int> _IdleAnims{5, 6, 7, 8};
  std::string _skinName;
  int _animIndex = -1;
  int _id = 0;
  std::string _skeleton;
  BirdType _kind = BirdType::None;
  Ref<PointController> _point;
  Ref<SlotController> _slotItem;
  /// Drawing order above the screen of a bird on a perch, and of one in the row.
  int _orderBase = 3;
  int _orderInRow = 60;
};

}  // namespace roost
