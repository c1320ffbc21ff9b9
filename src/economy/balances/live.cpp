/*
 * Keeps the count of lives and the spell of infinite lives true to the clock. Both are stored as
 * moments in time, so `CatchUp` can work out what happened since the last look, whether that was a
 * tenth of a second or a day ago. `OnCreate` prepares a new save before `Load` reads it; after
 * that, the methods that change something save it and then run `CatchUp`, which also rewrites the
 * bar.
 */
#include "economy/balances/live.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/countdown.h"
#include "economy/balances/live_bar.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr StoredInt kCurrentLive{"currentLive"};
constexpr StoredInt kMaxLive{.key = "maxLive", .absent = 8, .min = 1, .max = 999};
constexpr StoredDate kNextLiveTime{"nextLiveTime"};
constexpr StoredDate kLastLiveTime{"lastLiveTime"};
constexpr StoredDate kNextInfinityTime{"nextInfinityLiveTime"};
constexpr StoredDate kLastInfinityTime{"lastInfinityLiveTime"};
constexpr StoredFlag kIsInfinite{Const::KEY_INFINITY_LIVE};
/// Saves without this marker start over with full lives.
constexpr StoredInt kVersionMarker{Const::UPDATE_LIVE_BASE_131};

bool AreLevelsFree() { return PlayerData::HighestLevel.Get() < Live::kFirstPaidLevel; }

}  // namespace

ROOST_COMPONENT(Live);

void Live::OnCreate() {
  SingletonComponent::OnCreate();
  ActionEvent::OnUpdateTimerInfinityLive.Subscribe(this, &Live::UseInFinityLive);
  ActionEvent::OnLiveTime.Subscribe(this, &Live::UpdateLiveTimer);
  // If either key is absent, 8 lives are stored. Setting the marker as well keeps the next start
  // from filling them up again.
  if (!kCurrentLive.IsStored() || !kVersionMarker.IsStored()) {
    kCurrentLive.Set(kMaxLive.absent);
    kVersionMarker.Set(1);
  }
  Load();
}

void Live::Load() {
  _currentLive = kCurrentLive.Get();
  _maxLive = kMaxLive.Get();
  _nextLiveTime = kNextLiveTime.Get();
  _lastLiveTime = kLastLiveTime.Get();
  _nextInfinityTime = kNextInfinityTime.Get();
  _lastInfinityTime = kLastInfinityTime.Get();
  CatchUp();
}

void Live::Save() const {
  kCurrentLive.Set(_currentLive);
  kMaxLive.Set(_maxLive);
  kNextLiveTime.Set(_nextLiveTime);
  kLastLiveTime.Set(_lastLiveTime);
  kNextInfinityTime.Set(_nextInfinityTime);
  kLastInfinityTime.Set(_lastInfinityTime);
}

bool Live::IsInfinityLive() const { return kIsInfinite.Get(); }

void Live::UseLive() {
  GlobalSetting::FirstOpen = false;
  if (AreLevelsFree() || IsInfinityLive()) return;
  if (_currentLive <= 0) return Log::Info("you are not enough live");
  // Only the step down from full starts the clock. With a maximum of 8, going from 8 to 7 sets it
  // 15 minutes ahead, while going from 7 to 6 leaves the running wait as it is.
  if (--_currentLive == _maxLive - 1) _nextLiveTime = DateTime::Now().AddMinutes(kMinutesPerLife);
  Save();
  CatchUp();
}

void Live::UpdateNumLive(int lives) {
  if (IsFullLive()) return;
  _currentLive = std::max(SaturatingAdd(_currentLive, lives), 0);
  Save();
  CatchUp();
}

void Live::UpdateMaxLiveNumber(int maxLive) {
  _maxLive = maxLive;
  Save();
  // From 5 lives, a new maximum of 10 adds 5. A count already at or above the new maximum stays as
  // it is.
  UpdateNumLive(maxLive - _currentLive);
}

void Live::UseInFinityLive(int minutes) {
  const DateTime now = DateTime::Now();
  // A running spell is extended from its end: 10 minutes left plus 30 makes 40. The `max` covers a
  // spell that has run out but whose flag is still set, which then starts from now.
  const DateTime start = IsInfinityLive() ? std::max(_nextInfinityTime, now) : now;
  _nextInfinityTime = start.AddMinutes(minutes);
  kIsInfinite.Set(true);
  Save();
  CatchUp();
}

void Live::OnFrame() {
  if (_catchingUp.Due()) CatchUp();
}

void Live::CatchUp() {
  // The two steps that change state come first, so the bar is written with their results.
  RestoreLive();
  ResetInfinityLive();
  UpdateLive();
  UpdateLiveTimer();
}

void Live::RestoreLive() {
  const DateTime now = DateTime::Now();
  if (IsFullLive() || now <= _nextLiveTime) return;
  // Each pass gives back one life and moves the due time on. With 5 of 8 lives, the next due at
  // 10:15, and now 10:32, two passes give 7 lives and leave 10:45 as the next time.
  while (now > _nextLiveTime && !IsFullLive()) {
    ++_currentLive;
    _nextLiveTime = std::max(_nextLiveTime, _lastLiveTime).AddMinutes(kMinutesPerLife);
  }
  _lastLiveTime = now;
  Save();
}

void Live::ResetInfinityLive() {
  if (!IsInfinityLive() || DateTime::Now() <= _nextInfinityTime) return;
  _lastInfinityTime = DateTime::Now();
  kIsInfinite.Set(false);
  Save();
}

void Live::UpdateLive() const {
  if (LiveBar* bar = LiveBar::Find())
    bar->ShowCount(_currentLive, IsInfinityLive() || AreLevelsFree());
}

void Live::UpdateLiveTimer() const {
  LiveBar* bar = LiveBar::Find();
  if (!bar) return;
  if (IsInfinityLive()) return bar->ShowTimer(RealTimeInfinity());
  bar->ShowTimer(IsFullLive() ? GameLanguage::Get("txt_full") : RealTimeLive());
}

std::string Live::RealTimeLive() const { return CountdownTo(_nextLiveTime); }

std::string Live::RealTimeInfinity() const {
  // `CountdownTo` gives only minutes and seconds, so whole hours are put in front: 2 hours, 5
  // minutes and 30 seconds read "02:05:30", and 45 minutes read "45:00".
  const auto hours = static_cast<int>((_nextInfinityTime - DateTime::Now()).TotalHours());
  const std::string rest = CountdownTo(_nextInfinityTime);
  return hours > 0 ? Format("{0:D2}:{1}", hours, rest) : rest;
}

}  // namespace roost
