/*
 * Slides a banner up from below the canvas, holds it in the middle to be read and sends it out at
 * the top. With the default duration that takes 0.5 + 1.5 + 0.5 = 2.5 seconds, after which the
 * callback runs.
 */
#include "level/lose/popup_out_of_move.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kReadingSeconds = 1.5;

}  // namespace

ROOST_COMPONENT(PopupOutOfMove);

void PopupOutOfMove::Bind(Binder& bind) {
  bind.Field("currentRectTrans", _currentRectTrans);
  bind.Field("notiTextImg", _notiTextImg);
  bind.Field("notiText", _notiText);
  bind.Field("notiTextSprs", _notiTextSprs);
  bind.Field("notiTextKeys", _notiTextKeys);
  bind.Field("duration", _duration);
}

void PopupOutOfMove::ShowOutoMove(int value, Action callback) {
  // Picture and text key share one index, so both bound lists need an entry for each value; at()
  // throws for one outside them.
  _notiTextImg->SetPicture(_notiTextSprs.at(value));
  _notiText->SetKey(_notiTextKeys.at(value));

  const float height = Stage::CanvasSize().y;
  _currentRectTrans->anchoredPosition.y = -height;
  // A slide still running would move the same node as the new one.
  _slide.Kill();
  _slide =
      Sequence()
          .Append(Tweens::AnchorPosY(_currentRectTrans, 0, _duration).SetEase(Ease::OutBack))
          .AppendInterval(kReadingSeconds)
          .Append(Tweens::AnchorPosY(_currentRectTrans, height, _duration).SetEase(Ease::InBack))
          .OnComplete([this, callback = std::move(callback)] {
            // The banner goes first, so a callback that shows it again is not undone by this line.
            SetActive(false);
            Call(callback);
          });
}

}  // namespace roost
