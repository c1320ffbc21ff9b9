/*
 * Runs the balloon bird as a state machine whose states steer it through this class's own helpers.
 * Init builds a new set of states from the record and enters the first; ChangeState swaps them,
 * and DoState runs the current one's step. The states call back into SetAnimation, SetPos and the
 * rest, and the end of a clip often leads to the next ChangeState. Init must come first, since the
 * states exist only between it and OnDeactivate.
 */
#include "events/balloon_race/dog_ballon_ctrol.h"

#include <algorithm>

#include "data/sound/sound_manager.h"
#include "events/balloon_race/bird_baloon_break_state.h"
#include "events/balloon_race/bird_baloon_down_state.h"
#include "events/balloon_race/bird_baloon_fly_up_state.h"
#include "events/balloon_race/bird_baloon_hacanh_state.h"
#include "events/balloon_race/bird_baloon_idle_state.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "platform/animation/playback.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"

namespace roost {
namespace {

constexpr float kShadowFadeTime = 0.5F;

}  // namespace

ROOST_COMPONENT(DogBallonCtrol);

void DogBallonCtrol::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("shadowImg", _shadowImg);
  bind.Field("vfxObj", _vfxObj);
  bind.Field("groundHeight", _groundHeight);
  bind.Field("animTakeOff", _animTakeOff);
  bind.Field("animFly", _animFly);
  bind.Field("animFlyUp", _animFlyUp);
  bind.Field("animIde", _animIde);
  bind.Field("animLand", _animLand);
  bind.Field("animLose", _animLose);
  bind.Field("animFalling", _animFalling);
  bind.Field("animRecoBaloon", _animRecoBaloon);
}

void DogBallonCtrol::Init(float target, int mileStone) {
  const UserDataBalloonRace& race = DataBalloonRaceManager::UserDataBalloonRace;
  // Ends a clip left from an earlier Init, whose callbacks could otherwise push the new states
  // along.
  _anim->Stop();
  BirdBaloonIdleState = std::make_unique<roost::BirdBaloonIdleState>(*this);
  // The take-off flag and, below, the landing's balloon count are fixed here, so both states go by
  // the record as it was at Init, whatever it becomes later.
  BirdBaloonFlyUpState = std::make_unique<roost::BirdBaloonFlyUpState>(
      *this, DataBalloonRaceManager::IsAchieveNewMilestone());
  BirdBaloonBreakState = std::make_unique<roost::BirdBaloonBreakState>(*this);
  BirdBaloonDownState = std::make_unique<roost::BirdBaloonDownState>(*this);
  BirdBaloonHacanhState =
      std::make_unique<roost::BirdBaloonHacanhState>(*this, race.TotalDieWinstreak);
  StateController = {};
  // Emptied so that the first clip plays even when it has the same name as the last one.
  _currentAnim.clear();
  // Target and streak must be set before the first Doing, which places the bird by them.
  TargetPos = target;
  MileStone = mileStone;
  _stateAnimBirdBallonCurrent =
      race.BreakBall ? StateAnimSkyWard::BREAKEBALOON : StateAnimSkyWard::IDLE;
  BirdBaloonStateMachine* first = StateOf(_stateAnimBirdBallonCurrent);
  StateController.Init(*first);
  first->Doing();
}

BirdBaloonStateMachine* DogBallonCtrol::StateOf(StateAnimSkyWard type) const {
  switch (type) {
    case StateAnimSkyWard::FLY:
      return BirdBaloonFlyUpState.get();
    case StateAnimSkyWard::FALLING:
      return BirdBaloonDownState.get();
    case StateAnimSkyWard::BREAKEBALOON:
      return BirdBaloonBreakState.get();
    case StateAnimSkyWard::HA_CANH:
      return BirdBaloonHacanhState.get();
    default:
      return BirdBaloonIdleState.get();
  }
}

void DogBallonCtrol::ChangeState(StateAnimSkyWard type) {
  if (type == _stateAnimBirdBallonCurrent) return;
  // Null before Init and after OnDeactivate, when a change is dropped.
  BirdBaloonStateMachine* next = StateOf(type);
  if (!next) return;
  // Set before the switch, so a ChangeState made from within the next state's Enter is compared
  // with the new state.
  _stateAnimBirdBallonCurrent = type;
  StateController.ChangeState(*next);
}

void DogBallonCtrol::DoState() {
  if (StateMachine* state = StateController.CurrentState()) state->Doing();
}

const std::string& DogBallonCtrol::ClipFor(const std::vector<std::string>& clips, int count) {
  static const std::string kNone;
  // An empty list has to leave here, as size() - 1 would wrap. Otherwise the count is clamped:
  // with three clips, 3 gives index 2 and -1 gives index 0.
  if (clips.empty()) return kNone;
  return clips[static_cast<std::size_t>(std::clamp<int>(count, 0, clips.size() - 1))];
}

// Callbacks go through a Ref, since a clip may outlive the states that started it.
void DogBallonCtrol::SetAnimation(const std::string& name, bool loop, float timeScale,
                                  const std::string& eventName, Action eventCallBack,
                                  Action CompleteCallBack) {
  // A repeated name returns before the callbacks are attached, so those passed with it never run.
  // The name also stays after a clip has ended: the same clip can't play again until another has
  // played or the name is cleared.
  if (name == _currentAnim) return;
  _currentAnim = name;
  Playback& playback = _anim->Play(name, loop);
  playback.SetSpeed(timeScale);
  if (CompleteCallBack) playback.OnComplete(std::move(CompleteCallBack));
  if (eventName.empty()) return;
  // Both are captured as copies, because events arrive after this call has returned and its
  // arguments may be gone.
  playback.OnEvent([eventName, eventCallBack](std::string_view event) {
    if (event == eventName) {
      Call(eventCallBack);
    } else {
      Log::Info("event name is null");
    }
  });
}

// A streak of 0 means the ground: the shadow shows and `target` is ignored.
void DogBallonCtrol::SetPos(float target, int value) {
  _shadowImg->SetActive(value == 0);
  GetNode().anchoredPosition.y = value == 0 ? _groundHeight : target;
}

// Unlike SetPos it leaves the shadow alone, so a fade begun at take-off can finish during the
// climb.
void DogBallonCtrol::RiseToTarget() { GetNode().anchoredPosition.y = TargetPos; }

void DogBallonCtrol::DisplayShadow() {
  if (MileStone == 0) Tweens::Fade(_shadowImg, 0, kShadowFadeTime).SetEase(Ease::Linear);
}

void DogBallonCtrol::PlaySfx(const char* name) { SoundManager::Instance().PlaySfxNoRewind(name); }

void DogBallonCtrol::DisplayVFX(bool value) { _vfxObj->SetActive(value); }

// A clip must not call back into states that are gone.
void DogBallonCtrol::OnDeactivate() {
  if (_anim) _anim->Stop();
  _currentAnim.clear();
  StateController = {};
  BirdBaloonIdleState.reset();
  BirdBaloonFlyUpState.reset();
  BirdBaloonBreakState.reset();
  BirdBaloonDownState.reset();
  BirdBaloonHacanhState.reset();
}

}  // namespace roost
