/*
 * Runs the entrance tweens of a story page, with their timings taken from the layout.
 */
#include "home/story/page_animations.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(HandleTextStory);
ROOST_COMPONENT(HandleShowStory);
ROOST_COMPONENT(FadeIn);

void HandleTextStory::BindBase(Binder& bind) {
  bind.Field("duration", _duration);
  bind.Field("delayTime", _delayTime);
  bind.Field("ease", _ease);
  bind.Field("isLeft", _isLeft);
}

void HandleTextStory::OnActivate() {
  // A slide still running from the last activation would pull against the new one.
  _slide.Kill();
  // At the default distance the start is x = -1500 with isLeft set and x = 1500 without.
  GetNode().anchoredPosition = {_isLeft ? -_outX : _outX, _laidOut.y};
  _slide = Tweens::AnchorPos(GetNode(), _laidOut, _duration).SetEase(_ease).SetDelay(_delayTime);
}

void HandleShowStory::Bind(Binder& bind) { bind.Field("outX", _outX); }

void FadeIn::Bind(Binder& bind) {
  bind.Field("image", _image);
  bind.Field("duration", _duration);
}

void FadeIn::OnActivate() { Tweens::Fade(_image, 1, _duration).SetEase(Ease::Linear); }

}  // namespace roost
