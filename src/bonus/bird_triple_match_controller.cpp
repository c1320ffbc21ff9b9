/*
 * Drives one bird of the triple game through three state objects, which Init builds and OnFrame
 * steps, while tweens and a coroutine carry the flights and the match. Init has to run first,
 * since the states and the perch exist only from then on. Pointer events go through the shared
 * TripleMatchmanager, which keeps the bird being pressed until the release picks it. A flight to
 * the row is only announced by TargetMove and IsMoving; calls to MovementSlot carry it out and
 * clear IsMoving on arrival.
 */
#include "bonus/bird_triple_match_controller.h"

#include <algorithm>

#include "bonus/point_controller.h"
#include "bonus/slot_controller.h"
#include "bonus/state_comming_bird_tm.h"
#include "bonus/state_doing_bird_tm.h"
#include "bonus/state_leaving_bird_tm.h"
#include "bonus/triple_matchmanager.h"
#include "data/sound/sound_manager.h"
#include "framework/skeletal/anim_base.h"
#include "home/collection/bird_skin_manager.h"
#include "level/bird/bird_data_game_play.h"
#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace roost {
namespace {

constexpr float kHeldScale = 1.15F;
constexpr float kScaleTime = 0.5;
/// A slot flight ends this close to its target, in canvas units.
constexpr float kArrivedWithin = 2;
constexpr float kGatherTime = 0.2F;
constexpr float kPopScale = 1.25F;
constexpr float kPopTime = 0.3F;
constexpr float kAfterPop = 1;
constexpr float kVfxTime = 0.5;
constexpr int kPickVibration = 3;

/// The middle of the screen, across which birds face the other way.
float MiddleX(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root->WorldRect().Center().x;
}

}  // namespace

ROOST_COMPONENT(BirdTripleMatchController);

// Defined here because the header only forward-declares the three state types, and a unique_ptr
// needs the complete type to delete what it owns.
BirdTripleMatchController::BirdTripleMatchController() = default;
BirdTripleMatchController::~BirdTripleMatchController() = default;

void BirdTripleMatchController::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("canvas", _canvas);
  bind.Field("collider", _collider);
  bind.Field("matchVfx", _matchVfx);
  bind.Field("detachSlotVfx", _detachSlotVfx);
  bind.Field("duration", _duration);
  bind.Field("speedMove", _speedMove);
}

void BirdTripleMatchController::Init(const BirdDataGamePlay& data, int layer, Vec2 originalPos,
                                     PointController& point) {
  _id = data.Id;
  _kind = data.Type;
  _skeleton = data.Skeleton;
  GetNode().name = data.Name;
  _point = &point;
  // Reads the id and skeleton stored above, so it has to come after them.
  ShowInfor();
  _comming = std::make_unique<StateCommingBirdTM>(*this, originalPos, point);
  _doing = std::make_unique<StateDoingBirdTM>(*this);
  _leaving = std::make_unique<StateLeavingBirdtTM>(*this);
  _states.Init(*_comming);
  // A perch of layer 2 gives order 3 + 2 = 5, well below the 60 of a bird in the row.
  SetOderInLayer(layer);
}

// The rig is set before the skin is chosen on it; an empty skeleton name keeps the rig that is
// already there.
void BirdTripleMatchController::ShowInfor() {
  if (!_skeleton.empty()) _anim->SkeAnim().SetRig(_skeleton);
  _skinName = BirdSkinManager::GetSkinName(_id, false, false);
  AnimBase::ChangeSkin(_anim->SkeAnim(), _skinName);
  // Its own idle joins the pool once, so that it comes up as often as each of the others.
  if (_skinName == "Skin4" && std::ranges::count(_IdleAnims, kSkin4Idle) == 0) {
    _IdleAnims.push_back(kSkin4Idle);
  }
}

int BirdTripleMatchController::GetAnimIdleRan() {
  // With a single idle the redraw below could never find a different one and would loop forever.
  if (_IdleAnims.size() < 2) return _IdleAnims.empty() ? kLand : _IdleAnims.front();
  // Starts at -1, which is not in the pool, so the first draw is accepted at once. After a 6,
  // draws repeat until 5, 7 or 8 comes up.
  int drawn = _animIndex;
  while (drawn == _animIndex) drawn = Random::Pick(_IdleAnims);
  _animIndex = drawn;
  return drawn;
}

void BirdTripleMatchController::PlayAnim(int index, bool loop, float speed, Action onComplete) {
  _anim->SetAnimation(index, loop, speed, std::move(onComplete));
}

StateMachine& BirdTripleMatchController::DoingBirdTM() { return *_doing; }
StateMachine& BirdTripleMatchController::LeavingBirdtTM() { return *_leaving; }

void BirdTripleMatchController::OnFrame() {
  if (StateMachine* state = _states.CurrentState()) {
    FramePace::Hurry();
    state->Doing();
  }
}

// The state alone is not enough: DetechBird turns the collider off and raises IsMoving without
// changing the state, so a bird just picked may still be in the waiting one.
bool BirdTripleMatchController::IsPickable() const {
  return _collider->IsEnabled() && GetNode().IsActive() && _states.CurrentState() == _doing.get() &&
         !IsMoving;
}

void BirdTripleMatchController::DisplayBird() {
  TripleMatchmanager& game = TripleMatchmanager::Instance();
  game.IsHolding = true;
  game.ChangeBird(this);
  _anim->CurrentAnim.clear();
  PlayAnim(kHeld, true, 1);
  GetNode().SetScale(kHeldScale);
}

void BirdTripleMatchController::ShowIdle() {
  _anim->CurrentAnim.clear();
  PlayAnim(GetAnimIdleRan(), true, 1);
  GetNode().SetScale(1);
}

void BirdTripleMatchController::OnPointerDown(const PointerEvent&) {
  if (TripleMatchmanager::Instance().Type() != StateGame::LOSE) DisplayBird();
}

// Entering counts only while the manager still has a bird from an earlier press, so a finger
// sliding from bird to bird takes up each in turn, and a pointer that merely passes over lifts
// none.
void BirdTripleMatchController::OnPointerEnter(const PointerEvent&) {
  TripleMatchmanager& game = TripleMatchmanager::Instance();
  if (game.Type() != StateGame::LOSE && game.BirdController()) DisplayBird();
}

// Drops the hold but leaves the manager's bird set: a release between birds picks nothing, yet
// sliding on to another bird can still take that one up.
void BirdTripleMatchController::OnPointerLeave(const PointerEvent&) {
  TripleMatchmanager& game = TripleMatchmanager::Instance();
  if (!game.IsHolding) return;
  game.IsHolding = false;
  ShowIdle();
}

void BirdTripleMatchController::OnPointerUp(const PointerEvent&) {
  TripleMatchmanager& game = TripleMatchmanager::Instance();
  if (game.IsHolding && game.BirdController()) {
    game.ChooseSlot();
    SoundManager::Instance().PlayVibrate(kPickVibration);
  }
  // Cleared even when nothing was picked; otherwise the next bird the pointer entered would be
  // lifted without a press.
  game.ChangeBird(nullptr);
  game.IsHolding = false;
}

void BirdTripleMatchController::SetOderInLayer(int order) { _canvas->order = _orderBase + order; }

// Only "ui" touches the drawing order. After any other name the bird keeps its row order until
// SetOderInLayer is called, as MoveBack does on landing.
void BirdTripleMatchController::SetLayer(const std::string& name, bool isValue) {
  if (name == "ui") _canvas->order = _orderInRow;
  _collider->SetEnabled(isValue);
}

void BirdTripleMatchController::InitSlot(SlotController* slot) { _slotItem = slot; }

void BirdTripleMatchController::SetPosOriginal(Vec2 position) {
  GetNode().SetWorldPosition(position);
}

void BirdTripleMatchController::DetechBird(Vec2 target) {
  SetLayer("ui", false);
  TargetMove = target;
  IsMoving = true;
}

void BirdTripleMatchController::Movement(Vec2 target, Action callBack) {
  Flip(target);
  Tweens::Move(GetNode(), target, _duration)
      .SetEase(Ease::Linear)
      .OnComplete(Owned([callBack = std::move(callBack)] { Call(callBack); }));
}

// Mirrors just the body's node, not the whole bird. A target straight above or below counts as
// being to the right.
void BirdTripleMatchController::Flip(Vec2 target) {
  Node& body = _anim->GetNode();
  body.scale = Vec2{target.x < GetNode().WorldPosition().x ? -1.0F : 1.0F, 1};
}

void BirdTripleMatchController::MovementSlot(Vec2 target, Action callBack) {
  Flip(target);
  const Vec2 position = GetNode().WorldPosition();
  const float distance = Distance(position, target);
  // This also keeps the division by distance below away from zero.
  if (distance > kArrivedWithin) {
    // Covers a share of what is left: at speed 6 and 1/60 second a frame that is a tenth, so 100
    // units shrink to 90, then 81. The cap stops a frame longer than 1/6 second from overshooting.
    const float step = std::min(distance, distance * _speedMove * Time::Delta());
    GetNode().SetWorldPosition(position + (target - position) * (step / distance));
    return;
  }
  GetNode().SetWorldPosition(target);
  // Cleared before the callback, which may therefore start a new move. Each further call this
  // close to the target runs the callback again, so the caller has to stop stepping after arrival.
  IsMoving = false;
  _anim->GetNode().scale = Vec2{1, 1};
  Call(callBack);
}

void BirdTripleMatchController::MoveBack(Action callBack) {
  TripleMatchmanager& game = TripleMatchmanager::Instance();
  _point = game.GetPoint();
  // Without a perch the bird stays where it is, and the callback is not run.
  if (!_point) return;
  // Taken before the flight starts, so the perch is already marked as occupied while the bird is
  // in the air.
  _point->SetIsActiveQuietly(true);
  const Vec2 perch = _point->GetNode().WorldPosition();
  Flip(perch);
  _anim->CurrentAnim.clear();
  PlayAnim(kFly, true, kFlightSpeed);
  Tweens::Move(GetNode(), perch, _duration * 0.5F)
      .SetEase(Ease::Linear)
      .OnComplete(Owned([this, callBack = std::move(callBack)] {
        // Presses are accepted again only on landing, and the row's drawing order gives way to the
        // perch's.
        SetLayer("default", true);
        if (_point) SetOderInLayer(_point->Layer);
        // A bird that lands right of the middle is mirrored, so both sides face inwards.
        const bool right = GetNode().WorldPosition().x > MiddleX(GetNode());
        _anim->GetNode().scale = Vec2{right ? -1.0F : 1.0F, 1};
        Call(callBack);
      }));
}

void BirdTripleMatchController::SendBack() {
  if (_states.CurrentState() == _leaving.get()) return _states.ExitState();
  // Still on its way to the row, or still flying in: its old perch is given up for a new one.
  Tweens::KillAll(GetNode());
  // Must come before MoveBack, which overwrites _point and with it the only hold this bird has on
  // the old perch.
  if (_point) _point->SetIsActiveQuietly(false);
  // Left set, this would keep IsPickable false after the landing.
  IsMoving = false;
  MoveBack([this] { _states.Init(*_doing); });
}

void BirdTripleMatchController::SetScale(Vec2 target, float delayTime, Action callBack) {
  After(delayTime, [this, target, callBack = std::move(callBack)] {
    Tweens::Scale(GetNode(), target, kScaleTime).SetEase(Ease::InBack).OnComplete(Owned([callBack] {
      Call(callBack);
    }));
  });
}

void BirdTripleMatchController::Mach3Bird(SlotController& slot, bool value, Action callBack) {
  Run(WaitMatch3Birds(&slot, value, std::move(callBack)));
}

Steps BirdTripleMatchController::WaitMatch3Birds(Ref<SlotController> slot, bool isMide,
                                                 Action callBack) {
  // Looked up before the first wait, as the slot may hold another bird, or none, by the time it
  // ends.
  const Ref<BirdTripleMatchController> middle = slot ? slot->Bird() : nullptr;
  // At the default speed of 6 this waits 0.6 seconds.
  co_await Seconds(_speedMove * 0.1F);
  // Read after the wait, so the birds gather where the middle one is now.
  if (middle) TargetMove = middle->GetNode().WorldPosition();
  IsMoving = true;
  co_await Seconds(kGatherTime);
  // A bird that had not landed in the row yet still holds its perch.
  if (_states.CurrentState() != _leaving.get() && _point) _point->SetIsActiveQuietly(false);
  // A bird that is not the middle one ends here without running its callback.
  if (!isMide) {
    SetActive(false);
    co_return;
  }
  _matchVfx->SetActive(true);
  Tweens::Scale(_anim->GetNode(), kPopScale, kPopTime)
      .SetEase(Ease::OutBack)
      .OnComplete(Owned([this, callBack = std::move(callBack)] {
        Call(callBack);
        Tweens::Scale(_anim->GetNode(), 0, kPopTime).SetEase(Ease::InBack);
      }));
  // The pop and the shrink take 0.3 seconds each, so both are over before the bird is switched off
  // after 1 second.
  co_await Seconds(kAfterPop);
  SetActive(false);
}

void BirdTripleMatchController::DisplayVfxSlot() {
  _detachSlotVfx->SetActive(true);
  After(kVfxTime, [this] { _detachSlotVfx->SetActive(false); });
}

}  // namespace roost
