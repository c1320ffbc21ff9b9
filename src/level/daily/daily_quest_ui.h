#pragma once

#include "framework/singleton.h"
#include "platform/audio/sound_clip.h"

namespace roost {

class DailyQuestProcess;
class Image;
class Label;

/// What a daily quest adds to the level screen: the day's progress, and the countdown before a
/// timed quest.
class DailyQuestUI : public SingletonComponent<DailyQuestUI> {
 public:
  /// Ready, 3, 2, 1, during which nothing can be tapped.
  void ShowTimeLimitQuest(Action onComplete);
  void SetupDailyQuestProcess(int questIndex);
  void HideDailyQuestProcessBar();
  void Block(bool on) { _block->SetActive(on); }

 private:
  void Bind(Binder& bind) override;
  Steps CountIn(Action onComplete);
  void InitAudio();

  Ref<Image> _overlay;
  Ref<Label> _timeLimitDisplay;
  /// The level's title, and where it goes to make room for the progress.
  Ref<Node> _levelRect;
  Vec2 _levelPos;
  Ref<DailyQuestProcess> _dailyQuestProcess;
  Ref<Node> _block;
  SoundClip _reddyClip;
  SoundClip _timeCountClip;
  StepsHandle _countIn;
  bool _isPlay = false;
};

}  // namespace roost
