/*
 * Runs the count-in before a timed quest and puts the day's progress on the level screen.
 * ShowTimeLimitQuest starts the CountIn coroutine, which shades the screen, steps one label
 * through the ready text and the numbers, and calls onComplete once taps are let through again.
 */
#include "level/daily/daily_quest_ui.h"

#include "data/sound/sound_manager.h"
#include "level/daily/daily_quest_process.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kFirstLook = 1.5;
constexpr float kFadeTime = 0.5;
constexpr float kShade = 0.8;
constexpr float kBeat = 0.9;
constexpr int kCountFrom = 3;

}  // namespace

ROOST_COMPONENT(DailyQuestUI);

void DailyQuestUI::Bind(Binder& bind) {
  bind.Field("overlay", _overlay);
  bind.Field("timeLimitDisplay", _timeLimitDisplay);
  bind.Optional("levelRect", _levelRect);
  bind.Field("levelPos", _levelPos);
  bind.Field("dailyQuestProcess", _dailyQuestProcess);
  bind.Field("block", _block);
  bind.Field("reddyClip", _reddyClip);
  bind.Field("timeCountClip", _timeCountClip);
}

void DailyQuestUI::ShowTimeLimitQuest(Action onComplete) {
  // A new call replaces a count-in still under way, so that two of them don't write to the same
  // label and overlay.
  _countIn.Stop();
  _countIn = Run(CountIn(std::move(onComplete)));
}

Steps DailyQuestUI::CountIn(Action onComplete) {
  // Set before the first wait, so the board can be looked at but not played. The steps up to
  // onComplete take 1.5 + 0.5 + 0.9 + 3 × 0.9 = 5.6 seconds.
  _overlay->blocksTaps = true;
  co_await Seconds(kFirstLook);
  co_await Finished(Tweens::Fade(_overlay, kShade, kFadeTime));

  _timeLimitDisplay->SetKey("txt_ready");
  _timeLimitDisplay->SetActive(true);
  SoundManager::Instance().PlaySfxRewind(_reddyClip);
  co_await Seconds(kBeat);

  InitAudio();
  for (int count = kCountFrom; count > 0; --count) {
    _timeLimitDisplay->SetText(std::to_string(count));
    co_await Seconds(kBeat);
  }

  _overlay->blocksTaps = false;
  // This fade isn't awaited: the shade is still lifting when onComplete runs.
  Tweens::Fade(_overlay, 0, kFadeTime);
  _timeLimitDisplay->SetActive(false);
  Call(onComplete);
}

void DailyQuestUI::InitAudio() {
  // The exchange yields the flag's old value, so the clip plays on the first count-in of this
  // component and not on later ones.
  if (!std::exchange(_isPlay, true)) SoundManager::Instance().PlaySfxRewind(_timeCountClip);
}

void DailyQuestUI::SetupDailyQuestProcess(int questIndex) {
  _dailyQuestProcess->SetActive(true);
  _dailyQuestProcess->Setup(questIndex);
  if (_levelRect) _levelRect->anchoredPosition = _levelPos;
}

void DailyQuestUI::HideDailyQuestProcessBar() { _dailyQuestProcess->Hide(); }

}  // namespace roost
