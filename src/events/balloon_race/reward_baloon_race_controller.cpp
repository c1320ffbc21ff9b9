/*
 * Shows one state picture on the reward copy and can play it out on the spot. DisplayIconState
 * picks the picture, and MoveIconBaloonBreak then lifts and fades it.
 */
#include "events/balloon_race/reward_baloon_race_controller.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"

namespace roost {
namespace {

constexpr float kRiseHeight = 100;
constexpr float kRiseDelay = 0.5F;
constexpr float kFadeDelay = 0.7F;

}  // namespace

ROOST_COMPONENT(RewardBaloonRaceController);

void RewardBaloonRaceController::Bind(Binder& bind) { bind.Field("iconState", _iconState); }

void RewardBaloonRaceController::DisplayIconState(int value) {
  for (std::size_t i = 0; i < _iconState.size(); ++i) {
    _iconState[i]->SetActive(static_cast<int>(i) == value);
  }
}

void RewardBaloonRaceController::MoveIconBaloonBreak(int value) {
  // An index without a picture starts no tween, so Hide is not called from here either.
  if (value < 0 || static_cast<std::size_t>(value) >= _iconState.size()) return;
  const Ref<Group>& picture = _iconState[static_cast<std::size_t>(value)];
  Tweens::AnchorPosY(picture->GetNode(), kRiseHeight, Duration)
      .SetEase(Ease::Linear)
      .SetDelay(kRiseDelay);
  // The fade starts 0.2 after the rise and lasts as long, so it ends last and does the hiding.
  Tweens::Fade(picture, 0, Duration).SetEase(Ease::Linear).SetDelay(kFadeDelay).OnComplete([this] {
    Hide();
  });
}

}  // namespace roost
