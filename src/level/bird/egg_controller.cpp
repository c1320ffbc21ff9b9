/*
 * Plays the egg's two clips: the idle one after a random wait, and the breaking one, after which
 * the egg deactivates itself.
 */
#include "level/bird/egg_controller.h"

#include "framework/skeletal/anim_base.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kIdleClip = 0;
constexpr int kBreakClip = 1;
constexpr float kLongestWait = 2;

}  // namespace

ROOST_COMPONENT(EggController);

void EggController::Bind(Binder& bind) { bind.Field("anim", _anim); }

void EggController::WaitSetAnimIdle() {
  _wait = After(Random::Range(0.F, kLongestWait), [this] { _anim->SetAnimation(kIdleClip, true); });
}

void EggController::SetAnim(Action onBird) {
  // The wait can last up to 2 seconds, so one still pending could start the idle clip over the
  // break.
  _wait.Stop();
  _anim->SetAnimation(
      kBreakClip, false, 1, [this] { SetActive(false); }, "BIRD", std::move(onBird));
}

}  // namespace roost
