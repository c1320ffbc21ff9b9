/*
 * Draws one row of the pass and moves it between locked, current and reached. Init must supply the
 * data before the row is first active, because every comparison uses its level. A row is reached
 * when its level is below the given value and current when equal to it. LevelPass updates the
 * fill, texts and claim buttons, and LevelPassNext marks the current row and informs the screen.
 */
#include "events/golden_pass/pass_item.h"

#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/golden_pass/popup_vip_pass.h"
#include "events/golden_pass/reward_pass.h"
#include "framework/action_event.h"
#include "framework/toasts/booster_number.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kFillTime = 0.5F;
constexpr float kLineTime = 1;
constexpr float kRewardInterval = 0.2F;

}  // namespace

ROOST_COMPONENT(PassItem);

void PassItem::Bind(Binder& bind) {
  bind.Field("rewardPassFree", _rewardPassFree);
  bind.Field("rewardPassVip", _rewardPassVip);
  bind.Field("rewardPassLevel", _rewardPassLevel);
  bind.Field("levelPassTxt", _levelPassTxt);
  bind.Field("processLevelPass", _processLevelPass);
  bind.Field("bgImg", _bgImg);
  bind.Field("lineTop", _lineTop);
  bind.Field("lineBotton", _lineBotton);
  bind.Field("iconStar", _iconStar);
  bind.Field("rewardPrefab", _rewardPrefab);
  bind.Field("unlockPassColor", _unlockPassColor);
  bind.Field("CurrentPassSpr", _CurrentPassSpr);
  bind.Field("passDeafult", _passDeafult);
  bind.Field("rewardIcons", _rewardIcons);
}

void PassItem::OnCreate() {
  ActionEvent::OnActiveVipGoldenPass.Subscribe(this, &PassItem::DisplayUnLockVipPass);
}

void PassItem::Init(DataPassItem data) { _dataPassItem = std::move(data); }

void PassItem::OnFirstActive() {
  _iconStar->SetActive(Level() == 0);
  _levelPassTxt->SetText(Format("{0}", Level()));
  _rewardPassFree->SetDisplayIcon(_dataPassItem.FreePass);
  _rewardPassVip->SetDisplayIcon(_dataPassItem.VipPass);
  DisplayUnLockVipPass();
  LevelPass(GoldenPassDataManager::ProcessCurrent(), true);
  // Counted after LevelPass, which uses zero to recognise this first display and places the row
  // without animation.
  ++_count;
}

// Runs at first display and again on a purchase. It reads the record instead of taking an
// argument, so `isActiveVip` must be set before OnActiveVipGoldenPass is raised, as
// PopupActiveGoldenPass does for a running pass.
void PassItem::DisplayUnLockVipPass() {
  const bool bought = GoldenPassDataManager::UserDataGoldenPass.isActiveVip;
  const int reached = GoldenPassDataManager::ProcessCurrent();
  _rewardPassVip->DisplayLock(!bought);
  _rewardPassVip->DisplayClaimButton(Level() < reached && bought);
  SetTextNotiRewardPass(reached);
}

void PassItem::LevelPass(int value, bool move) {
  _processLevelPass->SetActive(Level() < value);
  SetTextNotiRewardPass(value);
  if (move) {
    const bool complete = GoldenPassDataManager::IsMaxProcessPass();
    // On a complete pass the value lies one past the last row, so no row would equal it. With rows
    // 0 to 9 and value 10, the first display therefore marks row 9, while the texts and buttons
    // still use 10 and treat row 9 as reached.
    LevelPassNext(_count == 0 && complete ? value - 1 : value, _count != 0);
    SetClaimButtons(value);
    return;
  }
  LevelPassNext(value, false);
  // Without `move`, the bar fills from empty over half a second and the claim buttons are updated
  // only at the end.
  _processLevelPass->SetFillAmount(0);
  Tweens::Value(0, 1, kFillTime, [this](float amount) { _processLevelPass->SetFillAmount(amount); })
      .SetOwner(this)
      .SetEase(Ease::Linear)
      .OnComplete([this, value] { SetClaimButtons(value); });
}

void PassItem::SetClaimButtons(int value) {
  const bool reached = Level() < value;
  _rewardPassFree->DisplayClaimButton(reached);
  // Ownership of the track is read at this moment, so a purchase made while the bar was filling is
  // taken into account.
  _rewardPassVip->DisplayClaimButton(reached &&
                                     GoldenPassDataManager::UserDataGoldenPass.isActiveVip);
}

void PassItem::LevelPassNext(int value, bool move) {
  const bool current = value == Level();
  PopupVipPass* screen = PopupVipPass::Find();
  // The row can be drawn without the screen; then only its own background and lines change. For
  // the current row, the screen learns which row it is before it is asked to display it.
  if (current && screen) {
    screen->ChangePassItem(this);
    screen->DisPlayPassCurrent(*this, move);
  }
  _bgImg->SetPicture(current ? _CurrentPassSpr : _passDeafult);
  DisplayLine(current, move);
}

void PassItem::DisplayLine(bool show, bool scale) {
  for (const Ref<Node>& line : {_lineTop, _lineBotton}) {
    line->SetActive(show);
    // A line that is hidden or shown without animation keeps its scale. Otherwise it grows from
    // nothing and overshoots slightly before settling.
    if (!show || !scale) continue;
    line->SetScale(0);
    Tweens::Scale(line, 1, kLineTime).SetEase(Ease::OutBack);
  }
}

void PassItem::SetTextNotiRewardPass(int value) {
  const bool bought = GoldenPassDataManager::UserDataGoldenPass.isActiveVip;
  // For value 4, row 3 reads as reached and row 4 still asks for eggs. The reached colour is not
  // undone by the later branch.
  if (Level() < value) {
    _rewardPassFree->SetNotiText("txt_pass_collected");
    _rewardPassVip->SetNotiText(bought ? "txt_pass_collected" : "txt_pass_activate_to_get");
    _levelPassTxt->color = _unlockPassColor;
    return;
  }
  _rewardPassFree->SetNotiText("txt_pass_collect_more_eggs");
  _rewardPassVip->SetNotiText(bought ? "txt_pass_collect_more_eggs" : "txt_pass_unlock_this_stage");
}

void PassItem::SpwamRewardIcon(int amount, REWARDGAINTYPE type) {
  PopupVipPass* screen = PopupVipPass::Find();
  const auto index = static_cast<std::size_t>(type);
  // The reward type serves as an index, so `_rewardIcons` must follow the order of REWARDGAINTYPE.
  // A type without a picture shows no amount; this method only displays and grants nothing.
  if (!screen || index >= _rewardIcons.size()) return;
  auto& number = Pool::Spawn<BoosterNumber>(_rewardPrefab, screen->GetNode());
  number.SetValue(amount, _rewardIcons[index]);
}

void PassItem::ShowRewards(RewardVipPassList rewards) { Run(SpawnRewardIcons(std::move(rewards))); }

// The list is taken by value so that it lives in the coroutine across its waits; a reference could
// outlast the caller's list. Three rewards appear at about 0, 0.2 and 0.4 seconds.
Steps PassItem::SpawnRewardIcons(RewardVipPassList rewards) {
  for (const RewardVipPass& reward : rewards) {
    SpwamRewardIcon(reward.Value, reward.Type);
    co_await Seconds(kRewardInterval);
  }
}

}  // namespace roost
