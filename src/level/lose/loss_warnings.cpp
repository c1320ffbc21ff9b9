/*
 * Fills the pages that tell the player what leaving would cost, and turns them one at a time. Init
 * writes the texts of all pages and opens the first; ShowNext moves forward to the next page that
 * applies and reports when none is left. The order of the Step values carries the logic, because
 * they are compared by size and also index _views.
 */
#include "level/lose/loss_warnings.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "events/counters/counter_progress.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "level/board/game_manager.h"
#include "level/win/event_bird_rewards.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

bool IsFirstAttempt() { return PlayerData::TotalAttempt.Get() == 1; }

// All three must hold: the event is unlocked, this level takes part in it, and the player is on
// the first attempt.
bool AreEventBirdsAtRisk() {
  return AppConfig::UnlockEventSaveBird() && GameManager::Instance().InEventSaveBird &&
         IsFirstAttempt();
}

}  // namespace

ROOST_COMPONENT(LossWarnings);

void LossWarnings::Bind(Binder& bind) {
  bind.Field("views", _views);
  bind.Field("rewardLive", _rewardLive);
  bind.Field("rewardEventBirds", _rewardEventBirds);
  bind.Field("describe", _describe);
  bind.Field("eventBirds", _eventBirds);
  bind.Field("textEventBirdAmount", _textEventBirdAmount);
  bind.Field("textWinStreakFrom", _textWinStreakFrom);
  bind.Field("textWinStreakTo", _textWinStreakTo);
}

void LossWarnings::Init(LoseType loseType) {
  ListRewardsAtRisk();
  ListEventBirds();
  ListWinStreak();
  // A lost board opens directly on the rewards, while a spent budget opens on the offer and
  // reaches the rewards with the first attempt to leave.
  const bool isGameOver = loseType == LoseType::GameOver;
  _describe->SetKey(isGameOver && IsFirstAttempt() ? "txt_lose_rwd" : "txt_quit_warning");
  Show(isGameOver ? Step::Rewards : Step::Offer);
}

// A page that does not apply falls through to the next test: from Rewards, with no event birds at
// risk, the step goes straight to WinStreak. Once nothing is left the step stays put, so further
// calls also return false until Init runs again.
bool LossWarnings::ShowNext() {
  if (_warningStep < Step::Rewards) {
    Show(Step::Rewards);
  } else if (_warningStep < Step::EventBirds && AreEventBirdsAtRisk()) {
    Show(Step::EventBirds);
  } else if (_warningStep < Step::WinStreak && AppConfig::UnlockLuckyWheel()) {
    Show(Step::WinStreak);
  } else {
    return false;
  }
  return true;
}

void LossWarnings::Show(Step step) {
  _warningStep = step;
  for (int i = 0; i < std::ssize(_views); ++i) _views[i]->SetActive(i == static_cast<int>(step));
}

void LossWarnings::ListRewardsAtRisk() {
  _rewardLive->SetActive(!DataManager::Live().IsInfinityLive());
  // The pattern puts a minus sign before the amount, as these birds would be lost.
  _rewardEventBirds->Show(IsFirstAttempt() && GameManager::Instance().EventSaveBirdCount > 0,
                          "-{0}");
}

void LossWarnings::ListEventBirds() {
  const std::vector<int>& birds = GameManager::Instance().EventBirds;
  _textEventBirdAmount->SetText(Format("X{0}", static_cast<int>(birds.size())));
  // They are all of the event's target type.
  for (int type = 0; type < std::ssize(_eventBirds); ++type) {
    // The type doubles as the place in _eventBirds. The empty test comes first because front() on
    // an empty vector is undefined; with no birds, every picture is off.
    _eventBirds[type]->SetActive(!birds.empty() && birds.front() == type);
  }
}

void LossWarnings::ListWinStreak() {
  const int target = LuckyWheelDataManager::GetTarget();
  // Counts this level as if it were won: an amount of 3 with a target of 10 is listed as 4 of 10,
  // against 0 after leaving. The saturating sum keeps the largest int from wrapping round.
  const int streak = SaturatingAdd(GameManager::Instance().TempLuckyWheelAmount, 1);
  _textWinStreakFrom->SetText(CountText("<color=green>{0}</color>/{1}", streak, target));
  _textWinStreakTo->SetText(Format("0/{0}", target));
}

}  // namespace roost
