/*
 * Carries out a bird's moves as timed steps that play clips, run tweens and change the drawing
 * order. Three handles keep the steps apart: _flight for travel, _pose for lifting and landing,
 * _rest for a completed branch. A pose asked for during a flight is only noted in _isLifted, and
 * the flight starts the right pose when it ends. Each new journey first goes through StopMoving,
 * so that old steps and tweens cannot interfere. The egg is a state laid over all this, which
 * masks the bird's type until it hatches.
 */
#include "level/bird/bird_controller.h"

#include "data/sound/sound_manager.h"
#include "framework/global_setting.h"
#include "framework/skeletal/anim_base.h"
#include "home/collection/bird_skin_manager.h"
#include "level/bird/egg_controller.h"
#include "level/board/game_manager.h"
#include "level/branch/tube.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/canvas.h"

namespace roost {
namespace {

constexpr float kArrivalStagger = 0.2;
constexpr float kArrivalTime = 0.9;
constexpr float kFlightStagger = 0.05;
constexpr float kSecondsPerUnit = 0.001;
constexpr float kShortestFlight = 0.1;
constexpr float kLandToRest = 0.2;
constexpr float kRestToSparkle = 0.5;
constexpr float kHatchTime = 0.4;
constexpr int kEggSounds = 3;

// The longest random waits, which keep a row of birds from moving as one.
constexpr float kShowOffSpread = 0.5;
constexpr float kDozeSpread = 1;
constexpr float kLeaveSpread = 0.5;

// Time scales of the clips.
constexpr float kFlapSpeed = 4;
constexpr float kTakeOffSpeed = 2;
constexpr float kLeaveFlapSpeed = 5;
constexpr float kLeaveTakeOffSpeed = 3;

bool IsHiddenMode() {
  return GlobalSetting::ModeGame == MODEGAME::HIDDEN_BIRD ||
         GlobalSetting::ModeGame == MODEGAME::QUEST_HIDDEN;
}

void Chirp() { SoundManager::Instance().PlaySfxNoRewind("SwipeCard"); }

}  // namespace

ROOST_COMPONENT(BirdController);

void BirdController::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("layerBird", _layerBird);
  bind.Field("effectBird", _effectBird);
  bind.Field("egg", _eggTemplate);
  bind.Field("entry", _entry);
  bind.Field("flightArc", _flightArc);
}

void BirdController::OnActivate() {
  _stateController = {};
  _state = StateBird::None;
  CurrentBranch = nullptr;
  IsSuperMove = IsInEgg = _isLifted = false;
  // A bird from the pool may still own the egg of its last use, since a broken egg is only
  // deactivated.
  if (_eggController) _eggController->GetNode().Destroy();
  _anim->SetActive(true);
  _anim->GetNode().SetScale(1);
  _anim->CurrentAnim.clear();
  SetLayerBird(Order::Resting);
}

void BirdController::OnDeactivate() { _tween.Kill(); }

void BirdController::Init(BirdDataGamePlay data, Tube& branch, int branchSlot, int local) {
  BirdData = std::move(data);
  // Saved before the hidden state can blank BirdData.Type, so that TrueType and EggHatch still
  // have the real one.
  _currentType = BirdData.Type;
  ShowInfor();
  // This comes before the push, so that the branch receives a bird whose type is already masked.
  if (IsHiddenMode() && Rules::StartsInEgg(local, branchSlot)) ChangeState(_stateHiddenBird);

  CurrentBranch = branch;
  branch.Push(*this);
  GetNode().name = Format("Bird: {0}-{1}", BirdData.Name, local);
  GetNode().SetParent(branch.ParentBird());
  GetNode().anchoredPosition = _entry;
  Face(false);
  _state = StateBird::Fly;
  _flight = Run(Arrive(local));
}

void BirdController::ShowInfor() {
  _effectBird->SetStartColors(BirdData.Color);
  _anim->SkeAnim().SetRig(BirdData.Skeleton);
  _anim->SkeAnim().SetSkin(BirdSkinManager::GetSkinName(BirdData.Id, true, false));
}

Steps BirdController::Arrive(int local) {
  // Slot 0 sets off without a wait and slot 3 after 0.6 seconds, so the birds arrive in slot
  // order.
  co_await Seconds(kArrivalStagger * local);
  Play(Clip::Fly, true, kFlapSpeed);
  _tween = Tweens::AnchorPos(GetNode(), CurrentBranch->SlotPosition(local), kArrivalTime);
  co_await Finished(_tween);

  // MoveUp during the flight starts no pose, so its request is honoured here.
  if (_isLifted) {
    _pose = Run(Lift(0));
  } else {
    _state = StateBird::Idle;
    Play(Clip::Land, false, 1, [this] { PlayRandomIdle(); });
  }
  // On a branch of 4 birds only the one with local 3, the last to set off, passes this test and
  // wakes the branch.
  if (CurrentBranch->BirdCount() == local + 1) CurrentBranch->ActiveFirstTime();
}

void BirdController::MoveUp(float delayTime) {
  _pose.Stop();
  _state = StateBird::Fly;
  _isLifted = true;
  SetLayerBird(Order::Lifted);
  Chirp();
  // A bird in the air takes up its pose when it arrives.
  if (!IsFlying()) _pose = Run(Lift(delayTime));
}

void BirdController::MoveDown(float delayTime) {
  // A lift still waiting out its delay would otherwise play after the landing.
  _pose.Stop();
  _isLifted = false;
  if (!IsFlying()) _pose = Run(Land(delayTime));
}

Steps BirdController::Lift(float delayTime) {
  if (delayTime > 0) co_await Seconds(delayTime);
  Play(Clip::Lifted, true);
  PlayBirdEffect();
}

Steps BirdController::Land(float delayTime) {
  // Set before the delay, so State() already gives Idle while the bird waits to come down.
  _state = StateBird::Idle;
  if (delayTime > 0) co_await Seconds(delayTime);
  Play(Clip::Land, false, 1, [this] { PlayRandomIdle(); });
  co_await Seconds(kLandToRest);
  // The bird keeps its lifted layer for the first 0.2 seconds of the landing clip, and only then
  // drops back among the others.
  SetLayerBird(IsInEgg ? Order::InEgg : Order::Resting);
  co_await Seconds(kRestToSparkle);
  PlayBirdEffect();
}

void BirdController::MoveOut(Tube& branch, int originalChildCount, int index) {
  // The third bird of a run, index 2, sent to a branch that held 3, aims at slot 5.
  const Vec2 target = AimAt(branch, originalChildCount + index);
  _flight = Run(Travel(target, kFlightStagger * index, false, {}));
}

void BirdController::MoveBack(Tube& branch, int originalChildCount, int index, Action onComplete) {
  // Read before AimAt, whose call to StopMoving sets the state to Fly. Only a resting bird plays
  // the take-off clip.
  const bool isResting = _state == StateBird::Idle;
  const Vec2 target = AimAt(branch, originalChildCount + index);
  PlayBirdEffect();
  _flight = Run(Travel(target, kFlightStagger * index, isResting, std::move(onComplete)));
}

float BirdController::MoveBackDelay(int index) const {
  // Index 2 gives 0.1 seconds of stagger plus half the take-off clip's length, as that clip plays
  // at double speed.
  return kFlightStagger * index + LengthOf(Clip::TakeOff, kTakeOffSpeed);
}

Vec2 BirdController::AimAt(Tube& branch, int slot) {
  StopMoving();
  CurrentBranch = branch;
  // The new parent comes first, so that the position read next is in the same space as the
  // branch's slot position.
  GetNode().SetParentInPlace(branch.ParentBird());
  const Vec2 from = GetNode().anchoredPosition;
  const Vec2 target = branch.SlotPosition(slot);
  Face(target.x <= from.x);
  // A distance of 1234 gives 1.234, rounded to 1.23, plus 0.1, so 1.33 seconds. The added part
  // keeps a flight of no distance from lasting no time.
  Duration = RoundHalfEven(Distance(from, target) * kSecondsPerUnit, 2) + kShortestFlight;
  return target;
}

Steps BirdController::Travel(Vec2 target, float delay, bool takesOff, Action onComplete) {
  SetLayerBird(Order::Lifted);
  if (delay > 0) co_await Seconds(delay);
  if (takesOff) co_await PlayOnce(Clip::TakeOff, kTakeOffSpeed);
  Play(Clip::Fly, true, kFlapSpeed);
  _tween = Tweens::JumpAnchorPos(GetNode(), target, _flightArc, 1, Duration);
  co_await Finished(_tween);

  Face(false);
  // AimAt cleared _isLifted, so it is true here only if MoveUp was called during the journey. The
  // pose is started directly because MoveUp and MoveDown hold theirs back while a flight runs.
  _pose = Run(_isLifted ? Lift(0) : Land(0));
  Call(onComplete);
}

// Cancels every step and tween of the bird's movement. A journey stopped here does not reach its
// onComplete, and a lifted bird loses its lift, so it lands after the next flight unless it is
// lifted again.
void BirdController::StopMoving() {
  _pose.Stop();
  _flight.Stop();
  _rest.Stop();
  _tween.Kill();
  _isLifted = false;
  _state = StateBird::Fly;
}

void BirdController::PlayIdle() {
  _pose.Stop();
  _pose = Run(Cheer());
}

Steps BirdController::Cheer() {
  co_await PlayOnce(Clip::Cheer);
  _isLifted = false;
  // A bird still in flight gets no landing here; the flight picks the pose on arrival.
  if (!IsFlying()) _pose = Run(Land(0));
}

void BirdController::ChangeStatusBirdIdle() {
  // A repeated call leaves the running rest alone, whereas BirdSleep stops it and starts afresh.
  if (!_rest.IsRunning()) _rest = Run(ShowOff());
}

Steps BirdController::ShowOff() {
  Chirp();
  co_await Seconds(Random::Range(0.F, kShowOffSpread));
  PlayBirdEffect();
  co_await PlayOnce(Clip::Land);
  Play(Clip::Doze, true);
}

void BirdController::BirdSleep() {
  _rest.Stop();
  _rest = Run(DozeOff());
}

Steps BirdController::DozeOff() {
  co_await Seconds(Random::Range(0.F, kDozeSpread));
  co_await PlayOnce(Clip::Land);
  Play(Clip::Doze, true);
}

void BirdController::Fly(Node& parent, Vec2 dir, float duration) {
  // This also ends the rest on the completed branch, whose doze clip could otherwise start in the
  // middle of the departure.
  StopMoving();
  GetNode().SetParentInPlace(parent);
  _flight = Run(Leave(dir, duration));
}

Steps BirdController::Leave(Vec2 target, float duration) {
  co_await Seconds(Random::Range(0.F, kLeaveSpread));
  co_await PlayOnce(Clip::Cheer);
  co_await PlayOnce(Clip::TakeOff, kLeaveTakeOffSpeed);
  PlayBirdEffect();
  Play(Clip::Fly, true, kLeaveFlapSpeed);
  SetLayerBird(Order::Leaving);
  // The return to the pool hangs on the end of this tween and not on _flight, whose steps finish
  // as soon as the tween has started.
  _tween = Tweens::LocalMove(GetNode(), target, duration).SetEase(Ease::Linear).OnComplete([this] {
    Pool::Despawn(GetNode());
  });
}

void BirdController::EndState() {
  // The exit has to come before the reset, which replaces the controller that knows the current
  // state.
  _stateController.ExitState();
  _stateController = {};
}

void BirdController::HiddenBird() {
  IsInEgg = true;
  // Code that compares BirdData.Type sees no colour while the egg is whole; _currentType keeps the
  // true one.
  BirdData.Type = BirdType::None;
  _anim->SetActive(false);
  _eggController = _eggTemplate.Instantiate<EggController>(GetNode());
  _eggController->WaitSetAnimIdle();
  SetLayerBird(Order::InEgg);
}

void BirdController::EggHatch() {
  // Cleared first, because PlayBirdEffect at the end does nothing for a bird in an egg.
  IsInEgg = false;
  BirdData.Type = _currentType;
  SoundManager::Instance().PlaySfxNoRewind(Format("EggBreak{0}", Random::Range(1, kEggSounds + 1)));
  _eggController->SetAnim();
  SetLayerBird(Order::Resting);

  _anim->SetActive(true);
  _anim->GetNode().SetScale(0);
  Tweens::Scale(_anim->GetNode(), 1, kHatchTime).SetEase(Ease::Linear);
  _anim->CurrentAnim.clear();
  // Noted as the last idle, so that PlayRandomIdle follows the hatching with Breathe or Look.
  _lastIdle = Clip::Ruffle;
  Play(Clip::Ruffle, false, 1, [this] { PlayRandomIdle(); });
  PlayBirdEffect();
}

void BirdController::PlayBirdEffect() {
  // The feathers would give an egg's colour away.
  if (IsInEgg) return;
  _effectBird->Clear();
  _effectBird->Play();
}

void BirdController::Play(Clip clip, bool loop, float timeScale, Action onComplete) {
  _anim->SetAnimation(static_cast<int>(clip), loop, timeScale, std::move(onComplete));
}

float BirdController::LengthOf(Clip clip, float timeScale) const {
  return _anim->SkeAnim().ClipLength(_anim->AnimName().at(static_cast<int>(clip))) / timeScale;
}

// The wait is worked out from the clip's length: 1.2 seconds at a time scale of 3 gives 0.4. It
// runs on even if another clip takes over, so callers stop their steps to cancel it.
Wait BirdController::PlayOnce(Clip clip, float timeScale) {
  _anim->CurrentAnim.clear();
  Play(clip, false, timeScale);
  return Seconds(LengthOf(clip, timeScale));
}

void BirdController::PlayRandomIdle() {
  std::vector idles{Clip::Breathe, Clip::Look, Clip::Ruffle};
  // Two clips remain to pick from, so the same idle is never chosen twice running.
  std::erase(idles, _lastIdle);
  _lastIdle = Random::Pick(idles);
  Play(_lastIdle, true);
}

void BirdController::SetLayerBird(Order order) { _layerBird->order = static_cast<int>(order); }

void BirdController::Face(bool towardsTrunk) {
  // The board's scale is read at each turn, so turning a bird also fits it to the current wave. A
  // negative x mirrors it.
  const float scale = GameManager::Instance().BirdScale();
  GetNode().scale = {towardsTrunk ? -scale : scale, scale};
}

}  // namespace roost
