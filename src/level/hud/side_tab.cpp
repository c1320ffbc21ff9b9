/*
 * Slides a node between its laid-out position, which counts as hidden, and a point `_slide` away.
 * The flag `_isIn` flips as soon as a slide is requested, so a repeated request is dropped
 * together with its callback.
 */
#include "level/hud/side_tab.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SideTab);

void SideTab::Bind(Binder& bind) {
  bind.Field("slide", _slide);
  bind.Field("duration", _duration);
  bind.Field("delayIn", _delayIn);
  bind.Field("delayOut", _delayOut);
  // With a laid-out x of 500 and a slide of -200, the tab rests at 300 when in.
  _hiddenX = GetNode().anchoredPosition.x;
}

// Kills the running tween first, so that two tweens never pull at the same x.
Tween SideTab::SlideTo(float x, float delay, Ease ease) {
  _tween.Kill();
  _tween = Tweens::AnchorPosX(GetNode(), x, _duration);
  return _tween.SetDelay(delay).SetEase(ease);
}

void SideTab::SlideIn(Action onDone) {
  if (std::exchange(_isIn, true)) return;
  SlideTo(_hiddenX + _slide, _delayIn, Ease::OutBack)
      .OnStart([this] { SetActive(true); })
      .OnComplete(std::move(onDone));
}

void SideTab::SlideOut(Action onDone) {
  if (!std::exchange(_isIn, false)) return;
  SlideTo(_hiddenX, _delayOut, Ease::InBack).OnComplete([this, onDone] {
    // Deactivates before calling back, so a callback that slides the tab in again is not undone.
    SetActive(false);
    Call(onDone);
  });
}

}  // namespace roost
