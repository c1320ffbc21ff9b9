/*
 * Runs the chest from its jump onto the screen to the payout. Open draws the amounts and hides the
 * items, the landing allows one tap, and that tap starts FlyOut, which brings the items out one by
 * one. The three ways to claim differ in their rate and their checks, and all end in Close
 * followed by OnGetReward. The flags _canOpen and _claimed keep a repeated tap from opening or
 * paying twice.
 */
#include "events/save_bird/popup_event_open_chest.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "economy/rewards/reward_gain.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "framework/widgets/chest_controller.h"
#include "home/collection/popup_tutorial_crown.h"
#include "level/boosters/purchase_popups.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

using SaveBird = EventSaveBirdDataManager;

// The video and ticket rates feed both the button captions and the payout, so the offer and the
// payment cannot drift apart.
constexpr int kClaimRate = 1;
constexpr int kVideoRate = 2;
constexpr int kTicketRate = 5;
constexpr float kBackdropFadeTime = 1;
constexpr float kGrowDelay = 0.01F;
constexpr float kGrowTime = 0.5F;
constexpr float kItemInterval = 0.2F;

/// One element of `amounts`, each as likely; the fallback when the layout gives none.
int Draw(const std::vector<int>& amounts, int fallback) {
  if (amounts.empty()) return fallback;
  return amounts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(amounts.size())))];
}

std::string BonusCaption(int rate) {
  return Format("<size=80>X{0}</size><br>{1}", rate, GameLanguage::Get("txt_rewards"));
}

}  // namespace

ROOST_COMPONENT(PopupEventOpenChest);

void PopupEventOpenChest::Bind(Binder& bind) {
  bind.Field("chestController", chestController);
  bind.Field("originalChestPos", originalChestPos);
  bind.Field("rewardContainer", rewardContainer);
  bind.Field("backdrop", backdrop);
  bind.Field("buttonClaim", buttonClaim);
  bind.Field("buttonContinue", buttonContinue);
  bind.Field("textCoinAmount", textCoinAmount);
  bind.Field("textBranchAmount", textBranchAmount);
  bind.Field("textUndoAmount", textUndoAmount);
  bind.Field("textButtonBonus", textButtonBonus);
  bind.Field("textButtonTicket", textButtonTicket);
  bind.Field("duration", _duration);
  bind.Field("coinAmounts", coinAmounts);
  bind.Field("hintAmounts", hintAmounts);
  bind.Field("tokenAmounts", tokenAmounts);
  bind.Handler("OpenChest", &PopupEventOpenChest::OpenChest);
  bind.Handler("Claim", &PopupEventOpenChest::Claim);
  bind.Handler("WatchToGetBonus", &PopupEventOpenChest::WatchToGetBonus);
  bind.Handler("UseTicketToGetBonus", &PopupEventOpenChest::UseTicketToGetBonus);
  bind.Handler("Close", &PopupEventOpenChest::Close);
  bind.Handler("OpenCrownTutorial", &PopupEventOpenChest::OpenCrownTutorial);
  bind.Handler("OpenHintTutorial", &PopupEventOpenChest::OpenHintTutorial);
}

// The amounts and texts are set before Show, and the chest stays hidden until Show calls back, so
// its jump starts in a popup that is ready. Only the end of the jump lets a tap open it.
void PopupEventOpenChest::Open() {
  InitItem();
  OnStart();
  chestController->SetActive(false);
  Show([this] {
    IAAManager::ShowBanner(true);
    chestController->SetActive(true);
    chestController->InitChestWithJump(originalChestPos->anchoredPosition, [this] {
      _canOpen = true;
      DisplayButton(true);
    });
  });
  Noti::Instance().DisplayBlock(false);
}

// The items wait inside the chest, hidden, until it opens.
void PopupEventOpenChest::InitItem() {
  for (Node* item : rewardContainer->Children()) {
    // The two lists run in step: FlyOut sends _rects[i] to _startPos[i]. The exchange saves the
    // item's place in the layout while moving it onto the chest.
    _rects.emplace_back(*item);
    _startPos.push_back(std::exchange(item->anchoredPosition, originalChestPos->anchoredPosition));
    item->SetScale(0);
    item->SetActive(false);
  }
}

void PopupEventOpenChest::OnStart() {
  HandleShowBalance(true);
  // Each field is its own fallback, so from the defaults an empty list leaves 30 coins, 1 hint or
  // 2 tokens. Repeated values weigh the draw: four of the ten default token entries are 2, so 2
  // comes up 40 percent of the time.
  coinAmount = Draw(coinAmounts, coinAmount);
  hintAmount = Draw(hintAmounts, hintAmount);
  tokenAmount = Draw(tokenAmounts, tokenAmount);
  textCoinAmount->SetText(Format("X{0}", coinAmount));
  // The label named for branches shows the hints, and the one named for undo shows the tokens.
  textBranchAmount->SetText(Format("X{0}", hintAmount));
  textUndoAmount->SetText(Format("X{0}", tokenAmount));
  textButtonBonus->SetText(BonusCaption(kVideoRate));
  textButtonTicket->SetText(BonusCaption(kTicketRate));
  DisplayButton(false);
  buttonContinue->SetActive(false);
}

// Despite its name, buttonClaim belongs to the closed chest: it appears at the landing and goes at
// the tap. FlyOut shows buttonContinue instead.
void PopupEventOpenChest::DisplayButton(bool isValue) { buttonClaim->SetActive(isValue); }

void PopupEventOpenChest::HandleShowBalance(bool value) { AdTicketController::ShowAlone(value); }

void PopupEventOpenChest::OpenChest() {
  if (!std::exchange(_canOpen, false)) return;
  Tweens::Fade(backdrop, 1, kBackdropFadeTime);
  chestController->OpenChest(Owned([this] { _flyOut = Run(FlyOut()); }));
  DisplayButton(false);
}

// The claim buttons come with the last item, so nothing can be claimed before it is all in view.
Steps PopupEventOpenChest::FlyOut() {
  // Items start 0.2 seconds apart and fly for 0.5 by default, so the flights overlap: three items
  // start at 0, 0.2 and 0.4. The container needs at least one child, since the last one brings
  // buttonContinue.
  for (std::size_t i = 0; i < _rects.size(); ++i) {
    const Ref<Node>& item = _rects[i];
    Tweens::AnchorPos(*item, _startPos[i], _duration).SetEase(Ease::OutBack);
    Tweens::Scale(item, 1, kGrowTime).SetDelay(kGrowDelay).SetEase(Ease::OutBack);
    item->SetActive(true);
    if (i + 1 == _rects.size()) {
      buttonContinue->SetActive(true);
      PlayerData::CountTotalAdVideoCTC.Add(1);
    }
    co_await Seconds(kItemInterval);
  }
}

void PopupEventOpenChest::Claim() {
  Close();
  OnGetReward(kClaimRate);
}

void PopupEventOpenChest::WatchToGetBonus() {
  SoundManager::Instance().PlayUIButtonClick();
  // Checked before the video, so none is played for a claim that OnGetReward would refuse. Closing
  // and paying both sit in the callback, so starting the video pays nothing.
  if (_claimed || !SaveBird::IsChestFull()) return;
  RewardedVideo::Play(*this, AdLocation::EventSaveBird, [this] {
    Close();
    OnGetReward(kVideoRate);
  });
}

void PopupEventOpenChest::UseTicketToGetBonus() {
  SoundManager::Instance().PlayUIButtonClick();
  if (PlayerData::AdTicket.Get() <= 0) return PopupPackAdTicket::Instance().Open();
  // Comes before the spending, so that no ticket is used up on a chest that cannot pay.
  if (_claimed || !SaveBird::IsChestFull()) return;
  AdTicketController::SpendAdTicket(1);
  Close();
  OnGetReward(kTicketRate);
}

void PopupEventOpenChest::Close() {
  SoundManager::Instance().PlayUIButtonClick();
  // Keeps FlyOut from showing further items in a popup that is going away. The banner and the
  // ticket balance that Open brought up are taken down once Hide calls back.
  _flyOut.Stop();
  Hide([] {
    IAAManager::HideBanner(true, true);
    HandleShowBalance(false);
  });
}

// Everything is on record in this frame: the tokens and hints in the reward queue, the coins as
// owed, the cycle as claimed and the next one begun. A kill at any later frame loses nothing, and
// the chest cannot be opened again.
void PopupEventOpenChest::OnGetReward(int rate) {
  // A second call, from whichever button, ends here before anything is paid. At the ticket rate,
  // 60 coins and 3 tokens become 300 and 15.
  if (std::exchange(_claimed, true)) return;
  if (!SaveBird::IsChestFull()) return Log::Warning("The save-the-birds chest is not full");
  RewardGain::AddRewardCollect({REWARDGAINTYPE::ShardToken, rate * tokenAmount});
  PlayerData::HintNumber.Add(rate * hintAmount);
  RewardGain::AddRewardCollect({REWARDGAINTYPE::RuleBreaker, rate * hintAmount});
  ActionEvent::OnCallRewardGain();
  CurrencyController::InitCoin(rate * coinAmount);
  SaveBird::SaveBirdClaimed.Set(true);
  SaveBird::SaveBirdCount.Add(1);
  // The next cycle has to be in place before the update event, which makes the home widget read
  // the bird type and the counters again.
  ActionEvent::OnSaveBirdProgressCreateNew();
  ActionEvent::OnSaveBirdProgressUpdated();
  ActionEvent::OnSaveBirdProgressText(false);
}

void PopupEventOpenChest::OpenCrownTutorial() {
  SoundManager::Instance().PlayUIButtonClick();
  PopupTutorialCrown::Instance().Open();
}

void PopupEventOpenChest::OpenHintTutorial() {
  SoundManager::Instance().PlayUIButtonClick();
  PopupHintBooster::Instance().Show(true);
}

}  // namespace roost
