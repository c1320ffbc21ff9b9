/*
 * Animates one group, the cage picture, by its scale and alpha. A flag records whether the cage is
 * shown, so a repeated show or hide does nothing, and a single tween handle is shared, so showing
 * and hiding first kill whatever is still running.
 */
#include "level/branch/branch_cage.h"

#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kChangeTime = 0.35;
/// The cage drops on from this size, and grows to it as it fades.
constexpr float kLiftedScale = 1.5;
constexpr float kHighlightScale = 1.1;
constexpr float kSwellTime = 0.2;
constexpr float kShrinkTime = 0.15;

}  // namespace

ROOST_COMPONENT(BranchCage);

void BranchCage::Bind(Binder& bind) {
  bind.Field("lockedBox", _lockedBox);
  bind.Field("txtAmountToUnlock", _txtAmountToUnlock);
}

void BranchCage::SetMirrored(bool mirrored) {
  _txtAmountToUnlock->GetNode().scale.x = mirrored ? -1 : 1;
}

void BranchCage::SetMovesLeft(int moves) { _txtAmountToUnlock->SetText(Format("{0}", moves)); }

void BranchCage::ShowLockedBox() {
  // Already shown means nothing to do, so updating the countdown does not replay the drop.
  if (std::exchange(_isShown, true)) return;
  _tween.Kill();
  // The last fade left the alpha at 0, so it is restored before the group is switched on.
  _lockedBox->alpha = 1;
  _lockedBox->GetNode().SetScale(kLiftedScale);
  _lockedBox->SetActive(true);
  _tween = Tweens::Scale(_lockedBox->GetNode(), 1, kChangeTime).SetEase(Ease::OutBounce);
}

void BranchCage::HideLockedBox() {
  if (!std::exchange(_isShown, false)) return;
  _tween.Kill();
  _tween = Sequence()
               .Append(Tweens::Scale(_lockedBox->GetNode(), kLiftedScale, kChangeTime)
                           .SetEase(Ease::OutCubic))
               .Join(Tweens::Fade(_lockedBox, 0, kChangeTime))
               .OnComplete([this] { _lockedBox->SetActive(false); });
}

void BranchCage::HighlightLockedBox() {
  // A tap gives way to a running drop, fade or swell; cutting a fade short would leave the cage
  // half visible.
  if (_tween.IsActive()) return;
  _tween = Sequence()
               .Append(Tweens::Scale(_lockedBox->GetNode(), kHighlightScale, kSwellTime))
               .Append(Tweens::Scale(_lockedBox->GetNode(), 1, kShrinkTime));
}

}  // namespace roost
