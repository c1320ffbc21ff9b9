#include "bonus/bonus_combo_controller.h"

#include "economy/rewards/reward_gain.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {

ROOST_COMPONENT(BonusComboController);

void BonusComboController::Bind(Binder& bind) {
  bind.Field("fillCombo", _fillCombo);
  bind.Field("coinText", _coinText);
  bind.Field("iconsCombo", _iconsCombo);
  bind.Field("icon", _icon);
  bind.Field("maxCombo", _maxCombo);
  bind.Field("durationCombo", _durationCombo);
  bind.Field("coinReward", _coinReward);
}

void BonusComboController::OnFirstActive() {
  _coinText->SetText(Format("{0}", _runningCoins));
  SetCurrentTimeCombo(_currentTimeCombo);
}

void BonusComboController::OnFrame() {
  // A won game keeps its last look: nothing counts down any more.
  if (_isWin) return;
  FramePace::Hurry();
  float left = _currentTimeCombo;
  if (left > 0) {
    left -= Time::Delta();
  } else {
    _comboLevel = 0;
    left = 0;
  }
  SetCurrentTimeCombo(left);
}

void BonusComboController::UpdateCombo() {
  if (_maxCombo < 1) return;
  SetCurrentTimeCombo(_durationCombo);
  if (_comboLevel != _maxCombo) ++_comboLevel;
}

void BonusComboController::UpdateText() {
  _runningCoins += _coinReward;
  _coinText->SetText(Format("{0}", _runningCoins));
}

// The coins are owed from the frame of the win, so that neither the way home nor a kill during the
// celebration can lose them; the home screen's pay-out credits them.
void BonusComboController::CheckWin() {
  if (_isWin) return;
  _isWin = true;
  _totalCoin = _runningCoins * (_comboLevel + 1);
  if (_totalCoin > 0) RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::Coins, _totalCoin});
}

void BonusComboController::StartComboTimer() {
  _comboLevel = 0;
  SetCurrentTimeCombo(0);
}

int BonusComboController::InitCoin() {
  _totalCoin = _runningCoins * (_comboLevel + 1);
  return _totalCoin;
}

int BonusComboController::InitCoinReWard() {
  _runningCoins += _coinReward;
  return _runningCoins;
}

void BonusComboController::SetCurrentTimeCombo(float seconds) {
  _currentTimeCombo = seconds;
  _fillCombo->SetValue(_durationCombo > 0 ? seconds / _durationCombo : 0);
  GetIcon(_comboLevel);
}

void BonusComboController::GetIcon(int value) {
  if (value < 0 || value >= std::ssize(_iconsCombo)) return;
  _icon->SetPicture(_iconsCombo[value]);
}

}  // namespace roost
