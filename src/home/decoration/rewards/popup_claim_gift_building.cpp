/*
 * Runs the chest popup from the chest's jump to the payment of its rewards. Show lets the chest
 * jump in, OnOpenChest starts RevealItems, and then Close, WatchToClaim or UseTicketToClaim leads
 * to Claim with its own rate. Claim hides the popup first and pays in the callback, then hands
 * over to the area's celebration if a building is present. `_canOpen` guards the opening, and
 * `_reveal` lets Claim stop a reveal that is still running.
 */
#include "home/decoration/rewards/popup_claim_gift_building.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "economy/rewards/reward_gain.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "framework/widgets/chest_controller.h"
#include "home/decoration/buildings/building_chapter.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/home_hud.h"
#include "home/decoration/rewards/popup_complete_area.h"
#include "level/boosters/purchase_popups.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr int kVideoRate = 2;
// Claim also recognises a ticket claim by this rate, so it must differ from kVideoRate and from
// the 1 that Close passes.
constexpr int kTicketRate = 5;
constexpr float kBackdropFadeTime = 1;
constexpr float kGrowDelay = 0.01F;
constexpr float kItemInterval = 0.2F;
constexpr float kPauseBeforeCelebration = 3;

// Captures nothing of the chest popup, because it runs seconds after that popup has been hidden.
void Celebrate() {
  HomeHud::SlideOut([] { PopupCompleteArea::Instance().Show({}); });
}

}  // namespace

ROOST_COMPONENT(PopupClaimGiftBuilding);

void PopupClaimGiftBuilding::Bind(Binder& bind) {
  bind.Field("chest", _chest);
  bind.Field("contain", _contain);
  bind.Field("backdrop", _backdrop);
  bind.Field("confirmObj", _confirmObj);
  bind.Field("nextStepObj", _nextStepObj);
  bind.Field("coinTxt", _coinTxt);
  bind.Field("redoTxt", _redoTxt);
  bind.Field("hintTxt", _hintTxt);
  bind.Field("textButtonAdTicket", _textButtonAdTicket);
  bind.Field("textButtonWatch", _textButtonWatch);
  bind.Field("coinValue", _coinValue);
  bind.Field("redoValue", _redoValue);
  bind.Field("hintValue", _hintValue);
  bind.Field("duration", _duration);
  bind.Handler("OnOpenChest", &PopupClaimGiftBuilding::OnOpenChest);
  bind.Handler("Close", &PopupClaimGiftBuilding::Close);
  bind.Handler("WatchToClaim", &PopupClaimGiftBuilding::WatchToClaim);
  bind.Handler("UseTicketToClaim", &PopupClaimGiftBuilding::UseTicketToClaim);
  bind.Handler("OpenHintTutorial", &PopupClaimGiftBuilding::OpenHintTutorial);
  bind.Handler("OpenUndoTutorial", &PopupClaimGiftBuilding::OpenUndoTutorial);
}

void PopupClaimGiftBuilding::Show() {
  // InitItem later gathers the items at this point, so it is read before the chest starts to move.
  _originalPosChest = _chest->GetNode().anchoredPosition;
  _chest->SetActive(false);
  BasePopup::Show([this] {
    IAAManager::ShowBanner(true);
    _chest->SetActive(true);
    _chest->InitChestWithJump(_originalPosChest, [this] {
      // Only now can the chest be opened: a tap while it is still jumping is ignored.
      _canOpen = true;
      DisplayButton(true);
    });
  });
  Noti::Instance().DisplayBlock(false);
}

void PopupClaimGiftBuilding::OnFirstActive() {
  HandleButtonText();
  HandleShowBalance(true);
  InitItem();
  InitValue();
}

// The captions are built from the same rates that Claim pays, so a changed constant changes both.
void PopupClaimGiftBuilding::HandleButtonText() {
  const auto caption = [](int rate) {
    return Format("<size=80>X{0}</size><br>{1}", rate, GameLanguage::Get("txt_rewards"));
  };
  _textButtonAdTicket->SetText(caption(kTicketRate));
  _textButtonWatch->SetText(caption(kVideoRate));
}

void PopupClaimGiftBuilding::HandleShowBalance(bool value) { AdTicketController::ShowAlone(value); }

void PopupClaimGiftBuilding::InitItem() {
  for (Node* item : _contain->Children()) {
    // Stores the item's place in the layout and moves it to the chest in one step. `_startPos`
    // follows the order of the children, and RevealItems pairs the two by index, so children must
    // not be added or reordered in between.
    _startPos.push_back(std::exchange(item->anchoredPosition, _originalPosChest));
    item->SetScale(0);
    item->SetActive(false);
  }
}

void PopupClaimGiftBuilding::InitValue() {
  _coinTxt->SetText(Format("X{0}", _coinValue));
  _redoTxt->SetText(Format("X{0}", _redoValue));
  _hintTxt->SetText(Format("X{0}", _hintValue));
}

void PopupClaimGiftBuilding::OnOpenChest() {
  // Reads and clears the flag together, so a second tap cannot open the chest again and start a
  // second reveal.
  if (!std::exchange(_canOpen, false)) return;
  Tweens::Fade(_backdrop, 1, kBackdropFadeTime);
  _chest->OpenChest([this] { _reveal = Run(RevealItems()); });
  DisplayButton(false);
}

Steps PopupClaimGiftBuilding::RevealItems() {
  // The first item starts at once and the others 0.2 s apart. With the default `_duration` of 0.5
  // s the moves overlap: the second item sets off while the first is still on its way.
  for (int i = 0; i < std::ssize(_startPos); ++i) {
    if (i > 0) co_await Seconds(kItemInterval);
    Node& item = _contain->Child(i);
    Tweens::AnchorPos(item, _startPos[i], _duration).SetEase(Ease::OutBack);
    Tweens::Scale(item, 1, _duration).SetEase(Ease::OutBack).SetDelay(kGrowDelay);
    item.SetActive(true);
  }
  PlayerData::CountTotalAdVideoCTC.Add(1);
  // Appears as the last item starts to move, without waiting for it to arrive.
  _nextStepObj->SetActive(true);
}

void PopupClaimGiftBuilding::WatchToClaim() {
  // The claim sits in the callback, so merely starting the video pays nothing.
  RewardedVideo::Play(*this, AdLocation::WatchToClaim, [this] { Claim(kVideoRate); });
}

void PopupClaimGiftBuilding::UseTicketToClaim() {
  // Without a ticket the offer opens and the chest stays unclaimed. The ticket is only checked
  // here; Claim spends it once the popup is hidden.
  if (PlayerData::AdTicket.Get() <= 0) return PopupPackAdTicket::Instance().Open();
  Claim(kTicketRate);
}

void PopupClaimGiftBuilding::Claim(int rate) {
  // The video's callback can arrive late, so a claim that finds the popup gone is dropped.
  if (IsGone()) return;
  // A reveal left running would still raise its counter and show `_nextStepObj` while the popup
  // hides.
  _reveal.Stop();
  // Paying the rewards ends in an automatic offer, which must not open over the celebration.
  DataManager::IsShowingBuilding = true;
  // Stays up through the pause before the celebration. With no building there is no celebration to
  // wait for, so the callback below takes it down itself.
  Noti::Instance().DisplayBlock(true);
  Hide([this, rate] {
    IAAManager::HideBanner(true, true);
    HandleShowBalance(false);
    // Taken in the frame of the grant, so that no end of the game can come between the two.
    if (rate == kTicketRate) AdTicketController::SpendAdTicket(1);
    GetReward(rate);
    if (auto* building = BuildingChapter::Find()) {
      // The delay belongs to the building and not to this popup, which is already hidden by then.
      Tweens::Delay(building, kPauseBeforeCelebration, Celebrate);
    } else {
      Noti::Instance().DisplayBlock(false);
    }
  });
}

// Clears the owed chest along with the grant, so that it is not offered again. With the default
// values a ticket pays 5 * 50 = 250 coins, 5 * 2 = 10 redos and 5 * 1 = 5 hints.
void PopupClaimGiftBuilding::GetReward(int rate) const {
  ChapterManager::IsChestOwed.Set(false);
  PlayerData::RedoNumber.Add(rate * _redoValue);
  PlayerData::HintNumber.Add(rate * _hintValue);
  // The same amounts go to RewardGain, with hints listed as RuleBreaker and redos as Undo. Both
  // are added before OnCallRewardGain is raised.
  RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::RuleBreaker, rate * _hintValue});
  RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::Undo, rate * _redoValue});
  ActionEvent::OnCallRewardGain();
  CurrencyController::InitCoin(rate * _coinValue);
}

void PopupClaimGiftBuilding::OpenHintTutorial() { PopupHintBooster::Instance().Show(true); }

void PopupClaimGiftBuilding::OpenUndoTutorial() { PopupBackBooster::Instance().Show(true); }

}  // namespace roost
