#pragma once

#include "economy/rewards/game_reward.h"
#include "framework/popups/singleton_popup.h"
#include "platform/audio/sound_clip.h"

namespace roost {

class QuestGift;
class Rig;

/// Ends a quest level, won or failed; after the day's last quest it pays boosters. A hiding popup
/// takes no taps, so each way out runs once.
class PopupEndDailyQuest : public SingletonPopup<PopupEndDailyQuest> {
 public:
  void Show(bool isCompleteQuest);
  void NextLevel();
  void Restart();
  void OnClickHome();
  void OnNoThanksClick() { Claim(false); }
  void OnVideoRewardClick();
  /// Ends the celebration: no firework goes off or is heard after this, and the Home button goes.
  void Close();
  void HideFireworks();

  void ShowSample() override { Show(true); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void QuestCompleted();
  void QuestFailed();
  Steps ShowFireworks();
  void Claim(bool isDoubled);
  void Leave(Action then = {});

  Ref<Node> _winFirework;
  Ref<Node> _delayFirework;
  Ref<Node> _btnNext;
  Ref<Node> _btnRestart;
  Ref<Node> _buttonHome;
  Ref<Node> _headerWin;
  Ref<Node> _headerLose;
  Ref<Rig> _bird;
  std::string _failedClip;
  Ref<QuestGift> _gift;
  SoundClip _fireworkSfx;
  SoundClip _loseClip;

  StepsHandle _fireworkTimer;
  GameReward _questReward;
  bool _isCompleteQuest = false;
};

}  // namespace roost
