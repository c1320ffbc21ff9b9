/*
 * Shows the remaining moves or seconds, colours them by urgency and opens the out-of-moves or
 * out-of-time popup at zero. Moves arrive as events from outside, while seconds are counted here
 * by the coroutine WaitDisplayTimeLimit. Additions to either go through GetNumberLimit, which
 * holds the level while an icon flies in and applies the amount on landing. _timeLimit is shared
 * between the countdown and these additions, and a value above zero means that a countdown is
 * running.
 */
#include "level/limits/ui_limit_mode.h"

#include <algorithm>
#include <utility>

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "level/board/game_manager.h"
#include "level/hud/ui_manager.h"
#include "level/limits/icon_limit_mode.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/time_span.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kTickingSeconds = 15;
constexpr float kDimSeconds = 1;
constexpr float kBumpScale = 1.2F;
constexpr float kBumpSeconds = 0.2F;
constexpr float kSettleSeconds = 0.1F;

}  // namespace

ROOST_COMPONENT(UiLimitMode);

void UiLimitMode::Bind(Binder& bind) {
  bind.Field("parenTras", _parenTras);
  bind.Field("tranparent", _tranparent);
  bind.Field("DisplayMode", _displayMode);
  bind.Field("t_NumberLimit", _numberLimit);
  bind.Field("moveLimitTemplate", _moveLimitTemplate);
  bind.Field("timeLimitTemplate", _timeLimitTemplate);
  bind.Field("colorNormalCode", _colorNormalCode);
  bind.Field("colorWarningCode", _colorWarningCode);
  bind.Field("colorDangerCode", _colorDangerCode);
  bind.Field("duration", _duration);
  bind.Field("delayTime", _delayTime);
}

void UiLimitMode::OnCreate() {
  ActionEvent::OnCountMoveLimit.Subscribe(this, &UiLimitMode::DisplayMoveLimit);
  ActionEvent::OnUpdateMoveLimit.Subscribe(this, &UiLimitMode::UpdateMoveLimit);
  ActionEvent::OnCountTimeLimit.Subscribe(this, &UiLimitMode::DisplayTimeLimit);
}

void UiLimitMode::OnFirstActive() {
  _displayMode->SetActive(true);
  const int moves = GameManager::Instance().GetTotalMove();
  if (GlobalSetting::LimitMode == LIMITMODE::MOVE) DisplayMoveLimit(moves);
  if (GlobalSetting::LimitMode == LIMITMODE::TIME) {
    // The product is cut to whole seconds: 15 moves at 2.5 seconds each would give 37.
    const float seconds = AppConfig::Instance().TimePerMove * static_cast<float>(moves);
    Run(WaitDisplayTimeLimit(static_cast<int>(seconds)));
  }
}

// For moves, 11 and up is normal, 6 to 10 is a warning and 1 to 5 is danger. Zero matches no
// branch, so the last colour stays.
void UiLimitMode::SetColor(int value, Thresholds thresholds) {
  if (value > thresholds.warning) {
    _limitColor = _colorNormalCode;
  } else if (value > thresholds.danger) {
    _limitColor = _colorWarningCode;
  } else if (value > 0) {
    _limitColor = _colorDangerCode;
    if (UIManager* ui = UIManager::Find()) ui->HandleLabelLastMoves();
  }
}

// Uses the colour left by SetColor, which therefore has to be called first.
void UiLimitMode::SetNumber(const std::string& text) {
  _numberLimit->SetText(Format("<color=#{0}>{1}</color>", _limitColor, text));
}

void UiLimitMode::DisplayMoveLimit(int value) {
  // Against the clock, moves are free.
  if (GlobalSetting::LimitMode == LIMITMODE::TIME) return;
  SetColor(value, kMoveThresholds);
  SetNumber(std::to_string(value));
  if (value == 1) ActionEvent::OnSuggestRuleBreaker();
  if (value <= 0)
    GameManager::Instance().ShowPopupOutOfMove(_duration, true, 1, LoseType::OutOfMove);
}

// A value of 75 is shown as 01:15.
void UiLimitMode::SetTextTime(int value) {
  const TimeSpan left = TimeSpan::FromSeconds(value);
  SetColor(value, kTimeThresholds);
  SetNumber(Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
}

// The state is checked before each tick, so a pause that begins within a tick takes hold after it.
// _timeLimit is a field and not a local so that seconds added during a wait are counted by the
// same loop.
Steps UiLimitMode::WaitDisplayTimeLimit(int value) {
  GameManager& game = GameManager::Instance();
  _timeLimit = value;
  SetTextTime(_timeLimit);
  while (_timeLimit > 0) {
    if (game.StateGame() != StateGame::PLAYING || game.IsPause) {
      StopTicking();
      co_await NextFrame();
      continue;
    }
    co_await Seconds(_delayTime);
    SetTextTime(--_timeLimit);
    if (_timeLimit == kTickingSeconds) {
      SoundManager::Instance().PlaySfxRewind(Const::SFX_TIME_TICKING);
      _isWarning = true;
    }
  }
  StopTicking();
  game.ShowPopupOutOfMove(_duration, true, 1, LoseType::OutOfTime);
}

// The flag is cleared as it is read, so the sound is unloaded once per start, even though the
// countdown calls this on each paused frame.
void UiLimitMode::StopTicking() {
  if (std::exchange(_isWarning, false)) GlobalSetting::GetSFX(Const::SFX_TIME_TICKING).Unload();
}

// With a limit of 20, 22 moves made and 5 bought, the limit becomes 22 + 5 = 27, which leaves all
// 5 to play. On landing, SetMoved receives the count it already had, so the number of moves made
// does not change.
void UiLimitMode::UpdateMoveLimit(int value) {
  GameManager& game = GameManager::Instance();
  // Moves made beyond the budget do not eat into those that were bought.
  game.LimitMoves = std::max(game.LimitMoves, game.Moved()) + value;
  GetNumberLimit(_moveLimitTemplate, [&game] { game.SetMoved(game.Moved()); });
}

void UiLimitMode::DisplayTimeLimit(int value) {
  // The test runs when the icon lands. A live countdown is extended in place, since a second one
  // would take seconds off the same field twice as fast; one that has reached zero has ended and
  // needs a new start.
  GetNumberLimit(_timeLimitTemplate, [this, value] {
    if (_timeLimit > 0) {
      _timeLimit += value;
      StopTicking();
      SetTextTime(_timeLimit);
    } else {
      Run(WaitDisplayTimeLimit(value));
    }
  });
}

void UiLimitMode::GetNumberLimit(const Template& icon, Action callBack) {
  // Both the state and IsPause are set, and the countdown waits while either of them holds. The
  // input blocker raised next is lowered by IconLimitMode, not by arrive.
  ActionEvent::OnChangeStateGamePlay(StateGame::PAUSE);
  Noti::Instance().DisplayBlock(true);
  GameManager::Instance().IsPause = true;
  const StepsHandle dimming = Run(Dim());

  const auto arrive = [this, dimming, callBack = std::move(callBack)] {
    ActionEvent::OnChangeStateGamePlay(StateGame::PLAYING);
    // The new amount is booked while IsPause is still set, so the level is released only with the
    // right number in place.
    callBack();
    GameManager::Instance().IsPause = false;
    // Stopped before the overlay is switched off, or a flight shorter than the dimming would let
    // Dim switch it on again afterwards.
    dimming.Stop();
    _tranparent->SetActive(false);
    Sequence()
        .Append(Tweens::Scale(_displayMode, kBumpScale, kBumpSeconds).SetEase(Ease::OutBounce))
        .Append(Tweens::Scale(_displayMode, 1, kSettleSeconds).SetEase(Ease::InBounce));
  };
  icon.Instantiate<IconLimitMode>(*_parenTras)
      .Movement(_numberLimit->GetNode().WorldPosition(), arrive);
}

Steps UiLimitMode::Dim() {
  co_await Seconds(kDimSeconds);
  _tranparent->SetActive(true);
  _tranparent->Play("Active");
  co_await Seconds(kDimSeconds);
  _tranparent->Play("Deactive");
}

}  // namespace roost
