#include "events/bird_race/popup_claim_bird_race.h"

#include "events/bird_race/data_bird_race_manager.h"
#include "framework/action_event.h"
#include "framework/analytics_types.h"
#include "framework/toasts/display_icon.h"
#include "framework/widgets/chest_controller.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kGrowDelay = 0.01F;
constexpr float kItemInterval = 0.1F;
/// From this 0-based place on, the bag comes without its crown of light.
constexpr int kFirstPlainBag = 20;

}  // namespace

ROOST_COMPONENT(PopupClaimBirdRace);

void PopupClaimBirdRace::Bind(Binder& bind) {
  bind.Field("chestContrller", _chestContrller);
  bind.Field("originalPosChest", _originalPosChest);
  bind.Field("contain", _contain);
  bind.Field("cell", _cells);
  bind.Field("confirmObj", _confirmObj);
  bind.Field("nextStepObj", NextStepObj);
  bind.Field("chest", _chest);
  bind.Field("vfxBagObj", _vfxBagObj);
  bind.Field("skeleton", _skeleton);
  bind.Field("duration", _duration);
  bind.Field("delayVfx", _delayVfx);
  bind.Handler("OnOpenChest", &PopupClaimBirdRace::OnOpenChest);
  bind.Handler("Close", &PopupClaimBirdRace::Close);
}

void PopupClaimBirdRace::Show() {
  const int place = DataBirdRaceManager::UserDataBirdRace.MyPlace;
  const BullSeyeData* band = BullSeyeDataSO::Instance().BandOf(place);
  _rewardVipPassList = band ? band->RewardBullSeye : RewardVipPassList{};
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    _cells[i]->SetActive(i < _rewardVipPassList.size());
    if (i >= _rewardVipPassList.size()) continue;
    _cells[i]->SetType(_rewardVipPassList[i].Type);
    _cells[i]->SetValue(_rewardVipPassList[i].Value);
  }
  if (const int bag = BullSeyeDataSO::BagOf(place); bag >= 0) {
    _skeleton->SetSkin(Format("bag{0}", bag + 1));
    _chest->SetActive(place < kFirstPlainBag);
  }
  _chestContrller->SetActive(false);
  BasePopup::Show([this] {
    _chestContrller->SetActive(true);
    _chestContrller->InitChestWithJump(_originalPosChest->anchoredPosition, [this] {
      _canOpen = true;
      DisplayButton(true);
    });
  });
}

// The cells are laid out by their row; they grow in where they stand.
void PopupClaimBirdRace::OnFirstActive() {
  for (Node* item : _contain->Children()) {
    if (!item->IsActiveSelf()) continue;
    _rects.emplace_back(*item);
    item->SetScale(0);
  }
}

void PopupClaimBirdRace::DisplayButton(bool value) { _confirmObj->SetActive(value); }

// The chest is paid and the race closed in the frame of the tap, so that a kill during the show
// that follows neither loses the chest, nor lets it be opened again, nor leaves a race that is
// over and claimed but never left, in whose place no new one could start.
void PopupClaimBirdRace::OnOpenChest() {
  if (!std::exchange(_canOpen, false)) return;
  if (!DataBirdRaceManager::UserDataBirdRace.GetCheckEnd()) return Close();
  DisplayButton(false);
  for (const RewardVipPass& reward : _rewardVipPassList) {
    ActionEvent::OnUpdateRewardsGain(reward.Type, reward.Value, CoinLocation::BirdRace,
                                     BoosterLocation::BirdRace);
  }
  DataBirdRaceManager::CloseRace();
  _isPaid = true;
  _chestContrller->OpenChest([this] { Run(Reveal()); });
}

Steps PopupClaimBirdRace::Reveal() {
  for (const Ref<Node>& item : _rects) {
    Tweens::Scale(item, 1, _duration).SetDelay(kGrowDelay).SetEase(Ease::OutBack);
    co_await Seconds(kItemInterval);
  }
  NextStepObj->SetActive(true);
  co_await Seconds(_delayVfx);
  _vfxBagObj->SetActive(true);
}

void PopupClaimBirdRace::Close() {
  if (!_isPaid && DataBirdRaceManager::UserDataBirdRace.GetCheckEnd()) return;
  Hide();
}

}  // namespace roost
