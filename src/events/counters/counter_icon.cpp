/*
 * Draws a counter event's state, which subclasses supply through `Progress` and `CycleEnd`.
 * `Redraw` shows the bar and count as they stood before a pending gain; `AnimateGain` then moves
 * the bar to the full value and clears the gain. A coroutine rewrites the time left each second.
 */
#include "events/counters/counter_icon.h"

#include "data/language/game_language.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {
namespace {

constexpr float kGainTime = 0.5F;
/// How often the time left is written again; it shows minutes at the finest.
constexpr float kTimeStep = 1;

}  // namespace

void CounterIcon::BindBase(Binder& bind) {
  bind.Field("progress", _progress);
  bind.Field("textProgress", _textProgress);
  bind.Field("textTimeUp", _textTimeUp);
  bind.Field("countFormat", _countFormat);
}

void CounterIcon::Redraw() {
  const CounterProgress progress = Progress();
  const bool withPendingGain = progress.pending != 0;
  _progress->SetValue(withPendingGain ? progress.FillBeforeGain() : progress.Fill());
  WriteTexts(withPendingGain);
}

void CounterIcon::AnimateGain() {
  Tweens::Value(_progress->Value(), Progress().Fill(), kGainTime,
                [this](float fill) { _progress->SetValue(fill); })
      .SetOwner(this)
      .SetEase(Ease::OutCubic)
      .OnComplete([this] {
        // The gain is cleared only when the bar has arrived, so a `Redraw` during the slide still
        // draws the state before the gain.
        ClearPending();
        WriteTexts(false);
      });
}

void CounterIcon::WriteTexts(bool withPendingGain) {
  const CounterProgress progress = Progress();
  if (progress.claimed) {
    _textTimeUp->SetText(GameLanguage::Get("txt_claimed"));
  } else {
    // With 12 held and 5 pending this shows 7. A negative pending amount raises the count instead:
    // 5 held and -30 pending give 35, which `CountText` then holds at the target.
    const int shown = SaturatingSubtract(progress.current, withPendingGain ? progress.pending : 0);
    _textProgress->SetText(CountText(_countFormat, shown, progress.target));
  }
  WriteTimeLeft();
}

void CounterIcon::WriteTimeLeft() {
  const bool claimed = Progress().claimed;
  // Once claimed, the two labels swap roles: the time label says so, and the count label carries
  // the time to the reset.
  Label& label = claimed ? *_textProgress : *_textTimeUp;
  const std::string text = claimed ? GameLanguage::Get("txt_reset_in") + " " + GetTimeUp()
                                   : "<sprite=12> " + GetTimeUp();
  if (label.Text() != text) label.SetText(text);
}

Steps CounterIcon::CountTimeLeftDown() {
  while (true) {
    co_await Seconds(kTimeStep);
    WriteTimeLeft();
  }
}

}  // namespace roost
