/*
 * Slides a level's bottom buttons in and out. Bind notes their resting height, Stow drops them to
 * the hidden one, and MoveIn and MoveOut run SlideTo in place of a slide that is still being dealt
 * out.
 */
#include "level/hud/button_row.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kMoveInDelay = 2;
constexpr float kMoveOutDelay = 0.5;
constexpr float kSlideTime = 0.5;
/// Each entry waits this much longer than the one before it did.
constexpr float kStagger = 0.05;

}  // namespace

ROOST_COMPONENT(ButtonRow);

void ButtonRow::Bind(Binder& bind) {
  bind.Field("bot", _bot);
  bind.Field("hiddenY", _hiddenY);
  // Read before Stow can move anything. The first entry's height stands for the whole row, which
  // must not be empty.
  _restingY = _bot.front()->anchoredPosition.y;
}

void ButtonRow::Stow() {
  for (const Ref<Node>& entry : _bot) {
    entry->anchoredPosition.y = _hiddenY;
    entry->SetActive(false);
  }
}

void ButtonRow::ActivateAll() {
  for (const Ref<Node>& entry : _bot) entry->SetActive(true);
}

void ButtonRow::MoveIn() {
  _sliding.Stop();
  _sliding = Run(SlideTo(_restingY, kMoveInDelay, Ease::OutBack));
}

void ButtonRow::MoveOut() {
  _sliding.Stop();
  _sliding = Run(SlideTo(_hiddenY, kMoveOutDelay, Ease::InBack));
}

Steps ButtonRow::SlideTo(float y, float delay, Ease ease) {
  co_await Seconds(delay);
  float wait = 0;
  for (const Ref<Node>& entry : _bot) {
    Tweens::AnchorPosY(entry, y, kSlideTime).SetEase(ease);
    // The wait follows the tween and starts at 0, so the gaps grow: five entries set off at about
    // 0, 0, 0.05, 0.15 and 0.3 seconds after the delay.
    co_await Seconds(wait);
    wait += kStagger;
  }
}

}  // namespace roost
