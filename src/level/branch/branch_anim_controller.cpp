/*
 * Animates a branch in two separate ways: skeleton clips and skins for its look, and tweens of its
 * horizontal position for sliding in and out. `_currentAnim` remembers the clip last started, so
 * that a repeated request is dropped; code that resets the pose clears it too. `_sway` and
 * `_tween` each hold one running sequence, stopped before the next begins.
 */
#include "level/branch/branch_anim_controller.h"

#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kSlideTime = 0.5;
constexpr float kSlideStagger = 0.05;
constexpr float kSwayDelay = 0.2;
constexpr float kSwayTime = 0.8;
constexpr float kSwaySpeed = 0.3;

}  // namespace

ROOST_COMPONENT(BranchAnimController);

void BranchAnimController::Bind(Binder& bind) {
  bind.Field("skeAnim", _skeAnim);
  bind.Field("clips", _clips);
  bind.Field("themeSkins", _themeSkins);
  bind.Field("stageSkins", _stageSkins);
  bind.Field("shownX", _shownX);
  bind.Field("hiddenX", _hiddenX);
}

void BranchAnimController::Reset() {
  _sway.Stop();
  _currentAnim = kNoClip;
  _skeAnim->timeScale = 1;
  _skeAnim->ResetPose();
  _skeAnim->SetSkin(_themeSkins.at(PlayerData::IdTheme.Get()));
}

void BranchAnimController::SetAnimBranchSlot(int slots, int capacity) {
  const int stages = static_cast<int>(_stageSkins.size());
  // Rounds up: with 3 stages and a capacity of 4, 1 slot gives 6 / 4 = 1, 2 give 9 / 4 = 2, and 3
  // give 12 / 4 = 3. The clamp puts 0 slots on the first skin; at least one stage skin is needed.
  const int stage = (slots * stages + capacity - 1) / std::max(1, capacity);
  _skeAnim->SetSkin(_stageSkins.at(std::clamp(stage, 1, stages) - 1));
}

void BranchAnimController::SetAnimation(int index, bool loop, float timeScale, Action onComplete) {
  // A dropped request loses its `onComplete` as well.
  if (index == _currentAnim) return;
  _currentAnim = index;
  _skeAnim->Play(_clips.at(index), loop).SetSpeed(timeScale).OnComplete(std::move(onComplete));
}

void BranchAnimController::AnimationOnClick(int index, float timeScale) {
  SetAnimation(index, false, timeScale, [this] { SetAnimation(kRest, false, 1); });
}

void BranchAnimController::RunAnimbranchDone() {
  _sway.Stop();
  _sway = Run(Sway());
}

Steps BranchAnimController::Sway() {
  co_await Seconds(kSwayDelay);
  _skeAnim->timeScale = kSwaySpeed;
  // Forgets the clip, so that `kSettle` starts afresh even if it was the last one played.
  _currentAnim = kNoClip;
  SetAnimation(kSettle, true, 1);
  co_await Seconds(kSwayTime);
  _skeAnim->ResetPose();
  _currentAnim = kNoClip;
}

void BranchAnimController::BranchMoveIn(int index) {
  _tween.Kill();
  GetNode().anchoredPosition.x = _hiddenX;
  // Each index waits 0.1 s longer: index 3 starts after 0.3 s and arrives at 0.8 s.
  _tween = Tweens::AnchorPosX(GetNode(), _shownX, kSlideTime).SetDelay(2 * kSlideStagger * index);
}

void BranchAnimController::BranchMoveOut(bool isEarly, int index, Action onComplete) {
  _tween.Kill();
  // An early exit jumps straight out, without the sound or `onComplete`.
  if (isEarly) {
    GetNode().anchoredPosition.x = _hiddenX;
    return;
  }
  // All the limbs are gone at the same moment, or for the last of very many, as they start.
  const float delay = kSlideStagger * index;
  // Index 4 waits 0.2 s and slides for 0.3 s, ending at 0.5 s like index 0. Past index 10 the
  // difference would be negative, so it is held at 0.
  _tween = Tweens::AnchorPosX(GetNode(), _hiddenX, std::max(0.F, kSlideTime - delay))
               .SetDelay(delay)
               .SetEase(Ease::InBack)
               .OnStart([] { SoundManager::Instance().PlayBonusBranch(); })
               .OnComplete(std::move(onComplete));
}

}  // namespace roost
