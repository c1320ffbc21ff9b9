/*
 * Closes a quest level with a won or a lost screen. Show stores the outcome, OnFirstActive
 * branches on it, and the Next, Restart and Home buttons go through Leave, which stops the
 * fireworks and hides the popup. After the day's last quest a gift takes the place of those
 * buttons, and claiming it leads home as well.
 */
#include "level/daily/popup_end_daily_quest.h"

#include "data/sound/sound_manager.h"
#include "level/board/game_manager.h"
#include "level/daily/daily_quest_manager.h"
#include "level/daily/daily_quest_ui.h"
#include "level/daily/quest_gift.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr float kButtonTime = 1;
constexpr float kHomeDelay = 1;
constexpr float kOnwardDelay = 2;
constexpr float kFireworkDelay = 1;
constexpr float kFireworkSoundDelay = 2;

void BounceIn(const Ref<Node>& button, float delay) {
  Tweens::Scale(button, 1, kButtonTime).SetEase(Ease::OutBounce).SetDelay(delay);
}

}  // namespace

ROOST_COMPONENT(PopupEndDailyQuest);

void PopupEndDailyQuest::Bind(Binder& bind) {
  bind.Field("winFirework", _winFirework);
  bind.Field("delayFirework", _delayFirework);
  bind.Field("btnNext", _btnNext);
  bind.Field("btnRestart", _btnRestart);
  bind.Field("buttonHome", _buttonHome);
  bind.Field("headerWin", _headerWin);
  bind.Field("headerLose", _headerLose);
  bind.Field("bird", _bird);
  bind.Field("failedClip", _failedClip);
  bind.Field("gift", _gift);
  bind.Field("fireworkSfx", _fireworkSfx);
  bind.Field("loseClip", _loseClip);
  bind.Handler("NextLevel", &PopupEndDailyQuest::NextLevel);
  bind.Handler("Restart", &PopupEndDailyQuest::Restart);
  bind.Handler("OnClickHome", &PopupEndDailyQuest::OnClickHome);
  bind.Handler("OnNoThanksClick", &PopupEndDailyQuest::OnNoThanksClick);
  bind.Handler("OnVideoRewardClick", &PopupEndDailyQuest::OnVideoRewardClick);
  bind.Handler("Close", &PopupEndDailyQuest::Close);
}

void PopupEndDailyQuest::Show(bool isCompleteQuest) {
  // Must be stored before BasePopup::Show, because OnFirstActive reads it to choose between the
  // won and the lost screen.
  _isCompleteQuest = isCompleteQuest;
  // At scale 0 the buttons stay unseen until the callback below bounces them in: Home after one
  // second, Next and Restart after two.
  for (const Ref<Node>& button : {_buttonHome, _btnNext, _btnRestart}) button->SetScale(0);
  // Lifts the block that Quest::Process sets when a budget runs out; without this it would outlast
  // the failure.
  if (auto* display = DailyQuestUI::Find()) display->Block(false);
  BasePopup::Show([this] {
    BounceIn(_buttonHome, kHomeDelay);
    BounceIn(_btnNext, kOnwardDelay);
    BounceIn(_btnRestart, kOnwardDelay);
  });
}

void PopupEndDailyQuest::OnFirstActive() { _isCompleteQuest ? QuestCompleted() : QuestFailed(); }

void PopupEndDailyQuest::QuestFailed() {
  HideFireworks();
  for (const Ref<Node>& node : {_btnNext, _headerWin}) node->SetActive(false);
  _btnRestart->SetActive(true);
  _headerLose->SetActive(true);
  _bird->Play(_failedClip, true);
  SoundManager::Instance().PlaySfxRewind(_loseClip);
}

void PopupEndDailyQuest::QuestCompleted() {
  _fireworkTimer = Run(ShowFireworks());
  if (auto* quests = DailyQuestManager::Find()) quests->CompleteQuest();
  // Asked after CompleteQuest, so the test sees the stored count as that call leaves it. A count
  // of 2 returns here and keeps the Next button; a count of 3 goes on to the gift.
  if (DailyQuestManager::canAcceptDailyQuest()) return;

  for (const Ref<Node>& node : {_headerWin, _btnNext, _buttonHome}) node->SetActive(false);
  _bird->SetActive(false);
  // The draw is kept in a member because Claim runs later, on a tap or after a video, and must pay
  // the same reward that the gift shows.
  _questReward = DailyQuestManager::DrawReward();
  _gift->ShowGiftAnimation(_questReward);
}

// The second firework appears after one second and its sound follows two seconds later, three
// seconds from the start. Stopping _fireworkTimer calls off whichever of the two is still to come.
Steps PopupEndDailyQuest::ShowFireworks() {
  co_await Seconds(kFireworkDelay);
  _delayFirework->SetActive(true);
  co_await Seconds(kFireworkSoundDelay);
  SoundManager::Instance().PlaySfxRewind(_fireworkSfx);
}

void PopupEndDailyQuest::HideFireworks() {
  for (const Ref<Node>& firework : {_winFirework, _delayFirework}) firework->SetActive(false);
}

void PopupEndDailyQuest::Close() {
  // The timer stops first; if it ran on, it could switch _delayFirework on again after the hiding.
  _fireworkTimer.Stop();
  HideFireworks();
  _buttonHome->SetActive(false);
}

void PopupEndDailyQuest::NextLevel() {
  // No callback is passed, so the choice of the next quest isn't tied to the end of the hiding.
  Leave();
  if (auto* quests = DailyQuestManager::Find()) quests->SetCurrentQuest();
}

void PopupEndDailyQuest::Restart() {
  if (auto* game = GameManager::Find()) game->Replay();
  Leave();
}

void PopupEndDailyQuest::OnClickHome() {
  Leave([] {
    // Looked up when the callback runs, not when the button is tapped, so a level that has gone by
    // then is passed over.
    GameManager* game = GameManager::Find();
    // A won level ignores its Home button.
    if (game) game->IsWon ? game->LoadScene("Home") : game->Home();
  });
}

// No firework is heard over what comes next.
void PopupEndDailyQuest::Leave(Action then) {
  _fireworkTimer.Stop();
  Hide(std::move(then));
}

void PopupEndDailyQuest::OnVideoRewardClick() {
  RewardedVideo::Play(*this, AdLocation::None, [this] { Claim(true); });
}

void PopupEndDailyQuest::Claim(bool isDoubled) {
  // The video's callback can come after this popup has gone; nothing is claimed then.
  if (IsGone()) return;
  _questReward.Claim(isDoubled);
  _gift->HideButtons();
  OnClickHome();
}

}  // namespace roost
