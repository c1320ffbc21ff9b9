/*
 * Remembers when a level's first move was made, and tells whether fewer than 30 seconds have
 * passed since.
 */
#include "events/achievements/game_timer.h"

#include "framework/action_event.h"
#include "platform/core/clock.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr double kWindowSeconds = 30;

}  // namespace

ROOST_COMPONENT(GameTimer);

void GameTimer::OnFirstActive() {
  ActionEvent::OnUpdateAchiviementFastAndFurious.Subscribe(this, &GameTimer::CountDown);
}

void GameTimer::CountDown() {
  // Later moves must not restart the clock.
  if (!_firstMoveAt) _firstMoveAt = Time::Now();
}

bool GameTimer::ConditionTimer() const {
  // Before the first move the answer is yes; at exactly 30 seconds it is no.
  return !_firstMoveAt || Time::Now() - *_firstMoveAt < kWindowSeconds;
}

}  // namespace roost
