/*
 * Offers 25 more seconds on the continue popup and grants them against coins or a video.
 * InitButton draws the offer, and the ad tag it sets is read again on the click, so the drawn
 * button has a say in how the player pays. The seconds go out through
 * ActionEvent::OnCountTimeLimit, and each grant raises NumLose and with it the next price.
 */
#include "level/lose/limit_mode_lose_state.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr int kSeconds = 25;
constexpr int kBasePrice = 270;

}  // namespace

ROOST_COMPONENT(LimitModeLoseState);

void LimitModeLoseState::Bind(Binder& bind) {
  bind.Field("PlayOnModeClassicButton", _playOnModeClassicButton);
  bind.Field("playOnModelimitButton", _playOnModelimitButton);
  bind.Field("objAdTag", _objAdTag);
  bind.Field("t_ModeAdventure", _modeAdventure);
  bind.Field("t_describeModeLose", _describeModeLose);
}

// At a NumLose of 2 the price is 540, so a player with 539 coins is offered the video.
int LimitModeLoseState::ValueCoin() { return kBasePrice * GameManager::Instance().NumLose; }

bool LimitModeLoseState::WatchToGet() { return PlayerData::TotalCoin.Get() < ValueCoin(); }

void LimitModeLoseState::InitButton(bool value) {
  _playOnModeClassicButton->SetActive(!value);
  _playOnModelimitButton->SetActive(value);
  // The texts and the ad tag are left untouched when the branch offer is shown instead.
  if (!value) return;

  const std::string offer = GameLanguage::Get("txt_mode_timelimit_continue_button", kSeconds);
  _objAdTag->SetActive(WatchToGet());
  _modeAdventure->SetText(WatchToGet() ? offer
                                       : Format("{0}\n<sprite=0> X{1}", offer, ValueCoin()));
  _describeModeLose->SetText(GameLanguage::Get("txt_mode_timelimit_continue_prompt", kSeconds));
}

// The callback comes last, after the seconds are announced, and PopupContinue uses it to close. If
// the video grants nothing, the callback does not run and the popup stays open.
void LimitModeLoseState::OnClickAddNumberLimit(Action callBack) {
  const auto grant = [callBack = std::move(callBack)] {
    ActionEvent::OnCountTimeLimit(kSeconds);
    ++GameManager::Instance().NumLose;
    Call(callBack);
  };
  // Coins bought since the button was drawn must not turn its video into a purchase.
  if (_objAdTag->IsActiveSelf() || WatchToGet()) {
    RewardedVideo::Play(*this, AdLocation::FreePlayOn, grant);
  } else {
    // Paid before grant, which raises NumLose: in the other order a 270 coin offer would be
    // charged at 540.
    CurrencyController::SpendCoin(ValueCoin());
    grant();
  }
}

}  // namespace roost
