/*
 * Drives the bar that counts wins towards the coin chest. On the win popup, InitPopupWin shows the
 * bar one win short and lets it grow to the stored count; the end of that tween settles a full
 * chest, brings up the next button and saves. SetProcessHome and SetProcessLogin draw a state
 * without a tween. _currentValue and _valueMax hold the state drawn last, which the tween's end
 * and ShowNoti rely on.
 */
#include "economy/rewards/chests/process_claim_coin.h"

#include <algorithm>

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/rewards/chests/process_gift_coin_data.h"
#include "framework/toasts/noti.h"
#include "level/win/popup_win.h"
#include "online/backend/play_fab_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kLastLevelWithMyBirdTag = 3;
constexpr float kSpringTime = 0.5;
constexpr float kBarSpringDelay = 0.1;
constexpr float kChestSpringDelay = 0.2;
constexpr float kFillDelay = 0.6;
constexpr int kClaimableClip = 0;

// Without the casts, integer division would give 0 for a bar that is not full. The callers pass a
// threshold as `whole`, which is at least 1.
float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

ROOST_COMPONENT(ProcessClaimCoin);

void ProcessClaimCoin::Bind(Binder& bind) {
  bind.Field("processbar", _processbar);
  bind.Field("processText", _processText);
  bind.Field("tagText", _tagText);
  bind.Field("giftTrans", _giftTrans);
  bind.Field("delayTime", _delayTime);
  bind.Handler("ShowNoti", &ProcessClaimCoin::ShowNoti);
}

void ProcessClaimCoin::OnFirstActive() {
  const bool early = PlayerData::HighestLevel.Get() <= kLastLevelWithMyBirdTag;
  _tagText->SetKey(early ? "txt_mybird_only" : "txt_coin_bonus");
  // On the win popup the whole bar springs in instead. For this test to see the flag, InitPopupWin
  // has to run before the first activation.
  if (_isPopupWin) return;
  Node& chest = _giftTrans->GetNode();
  // Keeps the layout's scale while setting the current one to zero, so the spring ends at the size
  // the layout gave and not at 1.
  const Vec2 fullScale = std::exchange(chest.scale, {});
  Tweens::Scale(chest, fullScale, kSpringTime).SetEase(Ease::OutBounce).SetDelay(kChestSpringDelay);
}

void ProcessClaimCoin::InitPopupWin(bool isPopupWin) {
  _isPopupWin = isPopupWin;
  GetNode().SetScale(0);
  Tweens::Scale(GetNode(), 1, kSpringTime).SetEase(Ease::OutBack).SetDelay(kBarSpringDelay);
  SetProcess();
}

void ProcessClaimCoin::SetProcessHome() {
  Show(PlayerData::ProcessCurrentValue.Get(), PlayerData::ProcessValueMax.Get());
}

void ProcessClaimCoin::SetProcessLogin() {
  Show(PlayerData::CurrentValueProcessGiftData, PlayerData::ValueMaxProcessGiftData);
}

void ProcessClaimCoin::SetProcess() {
  // The stored count already includes the win just made, so one is taken off to start from the bar
  // as it was: with 3 wins of 5 it starts at 2/5 and grows to 3/5. A stored 0 gives -1, which Show
  // raises to 0.
  Show(PlayerData::ProcessCurrentValue.Get() - 1, PlayerData::ProcessValueMax.Get());
  CalProcess();
}

void ProcessClaimCoin::CalProcess() {
  _valueMax = ProcessGiftCoinData::Instance().Threshold(PlayerData::ProcessValueMax.Get());
  // Wins beyond the threshold are cut off, so a test for equality is enough to find a full chest.
  _currentValue = std::min(PlayerData::ProcessCurrentValue.Get(), _valueMax);
  Tweens::Value(_processbar->Value(), Fraction(_currentValue, _valueMax), _delayTime,
                [this](float value) { _processbar->SetValue(value); })
      .SetEase(Ease::Linear)
      .SetDelay(kFillDelay)
      .SetOwner(this)
      .OnComplete([this] {
        // Updates the label, which the tween does not touch. It must come before SettleChest,
        // which moves the stored state on to the next chest; after it, the bar would drop to 0 of
        // the new threshold.
        SetProcessHome();
        if (_currentValue == _valueMax) SettleChest();
        if (PopupWin* win = PopupWin::Find()) win->ShowButtonNext();
        PlayFabManager::Instance().SaveProcessGift();
      });
}

void ProcessClaimCoin::SettleChest() {
  // Despite its name this is the index of the current chest; Threshold turns it into a number of
  // wins.
  PlayerData::ProcessValueMax.Add(1);
  PlayerData::NumberOpenGift.Add(1);
  PlayFabManager::Instance().SaveProcessGiftMax();
  // Only the stored count restarts. _currentValue stays at the threshold, so ShowNoti does not
  // report a chest that is due as unfinished.
  PlayerData::ProcessCurrentValue.Set(0);
  if (PopupWin* win = PopupWin::Find()) win->ShowPopupGift(GIFTCOMPLETE::COIN);
  _giftTrans->SetAnimationUI(kClaimableClip, true);
}

void ProcessClaimCoin::ShowNoti() {
  if (_currentValue < _valueMax) Noti::Instance().ShowNoti(GameLanguage::Get("txt_chest_notice"));
}

void ProcessClaimCoin::Show(int wins, int chestIndex) {
  _valueMax = ProcessGiftCoinData::Instance().Threshold(chestIndex);
  _currentValue = std::clamp(wins, 0, _valueMax);
  _processText->SetText(Format("{0}/{1}", _currentValue, _valueMax));
  _processbar->SetValue(Fraction(_currentValue, _valueMax));
}

}  // namespace roost
