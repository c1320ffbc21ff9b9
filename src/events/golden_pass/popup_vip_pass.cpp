/*
 * Runs the pass screen: it spawns one row per tier, pours stored eggs into the bar and keeps track
 * of the open tooltip. First activation shows the stored bar, then starts a delayed pour that
 * writes each change through ActionEvent and reads it back from the shared UserDataGoldenPass. A
 * bar that fills moves the tier on and hands the highlight to the next row. Cells report their
 * taps here, so that one tooltip at most is held open across the list.
 */
#include "events/golden_pass/popup_vip_pass.h"

#include <algorithm>
#include <memory>

#include "data/language/game_language.h"
#include "events/golden_pass/golden_pass_controller.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/golden_pass/pass_item.h"
#include "events/golden_pass/popup_active_golden_pass.h"
#include "events/golden_pass/popup_tut_golden_pass.h"
#include "events/golden_pass/reward_pass.h"
#include "events/golden_pass/vip_pass_data_so.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "framework/widgets/display_process.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace roost {
namespace {

constexpr float kPourDelay = 0.5F;
constexpr float kScrollTime = 0.5F;

}  // namespace

ROOST_COMPONENT(PopupVipPass);

void PopupVipPass::Bind(Binder& bind) {
  bind.Field("goldenPassController", _goldenPassController);
  bind.Field("passItemPrefab", _passItemPrefab);
  bind.Field("processEgg", _processEgg);
  bind.Field("eventTIme", _eventTIme);
  bind.Field("contenTrans", _contenTrans);
  bind.Field("notiChestTrans", _notiChestTrans);
  bind.Field("activeVipBtn", _activeVipBtn);
  bind.Field("goldenPassBtn", _goldenPassBtn);
  bind.Field("activeTxt", _activeTxt);
  bind.Field("animBird", _animBird);
  bind.Field("birdClips", _birdClips);
  bind.Field("tipRoomAbove", _tipRoomAbove);
  bind.Handler("OnClickActiveVip", &PopupVipPass::OnClickActiveVip);
  bind.Handler("OnClickPopupTutGoldenPass", &PopupVipPass::OnClickPopupTutGoldenPass);
  bind.Handler("OnClickHideNotiReward", &PopupVipPass::OnClickHideNotiReward);
}

void PopupVipPass::OnCreate() {
  // The scroll view is looked up on the parent of the content node. Without one _scrollRect stays
  // null, and locking, centring and the tooltip test are skipped.
  if (Node* list = _contenTrans->Parent()) {
    if (auto* scroll = list->Get<ScrollView>()) _scrollRect = Ref<ScrollView>(*scroll);
  }
  ActionEvent::OnActiveVipGoldenPass.Subscribe(this, &PopupVipPass::DisplayActiveButton);
  GoldenPassController::OnClose.Subscribe(this, &PopupVipPass::DisplayEventFinish);
  SkinbagNumber = 6;
}

void PopupVipPass::OnFirstActive() {
  DisplayEggBar();
  // The pour's first step is a wait, so SpawnRows below has filled _passItems before a full bar
  // looks for its row.
  _pouring = Run(WaitCallProcessEgg(kPourDelay));
  SpawnRows();
  DisplayActiveButton();
  RunAnimBird();
  _eventTIme->DisplayTime(GoldenPassDataManager::UserDataGoldenPass.EndTime);
  SetTextActive();
}

void PopupVipPass::DisplayEggBar() {
  const UserDataGoldenPass& pass = GoldenPassDataManager::UserDataGoldenPass;
  const int need = VipPassDataSO::Instance().EggOf(pass.ProcessCurrentPass);
  _processEgg->UpdateValue(pass.ProcessCurrentPass);
  _processEgg->UpdateProcess(pass.ProcessEggCurrent, need);
}

void PopupVipPass::SpawnRows() {
  const VipPassDataSO& table = VipPassDataSO::Instance();
  for (std::size_t i = 0; i < table.ProcessVipassesData.size(); ++i) {
    const ProcessVipass& tier = table.ProcessVipassesData[i];
    auto& row = _passItemPrefab.Instantiate<PassItem>(*_contenTrans);
    row.GetNode().name = Format("Pass Item{0}", i);
    _passItems.emplace_back(row);
    row.Init({tier.Level, tier.Egg, tier.RewardFree, tier.RewardVip});
  }
  // Spawned rows are added behind the children already there, so the chest notice is moved to the
  // last index to close the list again.
  _notiChestTrans->SetSiblingIndex(_contenTrans->ChildCount() - 1);
}

void PopupVipPass::DisplayActiveButton() {
  const bool bought = GoldenPassDataManager::UserDataGoldenPass.isActiveVip;
  _activeVipBtn->interactable = !bought;
  _goldenPassBtn->interactable = !bought;
  if (bought) _activeTxt->SetKey("txt_pass_activated");
}

void PopupVipPass::SetTextActive() {
  // Covers the unbought case only; DisplayActiveButton has already set the other text when the
  // track is bought.
  if (!GoldenPassDataManager::UserDataGoldenPass.isActiveVip)
    _activeTxt->SetKey("txt_pass_activate");
}

// Each pour is stored with the eggs it takes, and each full bar is judged from the record, so a
// pour cut short by a kill, or a bar left full by one, is finished at the next opening.
//
// The list is locked only once the delay is over: the opening scrolls it to the current stage
// in its first layout, and a locked list does not move.
Steps PopupVipPass::WaitCallProcessEgg(float delay) {
  co_await Seconds(delay);
  if (_scrollRect) _scrollRect->vertical = false;
  // This is a reference to the live record, so every turn of the loop sees the eggs and the tier
  // that the previous turn stored.
  const UserDataGoldenPass& pass = GoldenPassDataManager::UserDataGoldenPass;
  const VipPassDataSO& table = VipPassDataSO::Instance();
  while (!GoldenPassDataManager::IsMaxProcessPass()) {
    const int egg = table.EggOf(pass.ProcessCurrentPass);
    const int need = egg - pass.ProcessEggCurrent;
    // Running out of eggs ends the loop only while the bar still lacks some. A bar that is already
    // full goes on with nothing to pour, so its tier can be completed.
    if (need > 0 && pass.EggNumber < 1) break;
    // With 3 of 10 in the bar and 12 eggs waiting, need is 7, so 7 are poured and 5 stay for the
    // next tier. The inner max keeps the upper bound from falling below 0, which std::clamp does
    // not allow.
    const int poured = std::clamp(pass.EggNumber, 0, std::max(need, 0));
    if (poured > 0) {
      ActionEvent::OnUpdateProcessEggCurrent(poured);
      ActionEvent::OnUpdateEggNumber(-poured);
    }
    // The flag is shared because CallProcessEgg can stop these steps while the bar's callback is
    // still pending; the callback then still has a valid flag to write.
    const auto done = std::make_shared<bool>(false);
    // The flag is raised before any early return, so the wait below ends for a partly filled bar
    // and for the last tier too.
    _processEgg->CallProcess(pass.ProcessEggCurrent, egg, Owned([this, done, egg](bool) {
                               *done = true;
                               const UserDataGoldenPass& now =
                                   GoldenPassDataManager::UserDataGoldenPass;
                               if (now.ProcessEggCurrent < egg) return;
                               // The last tier keeps its full bar, since completion is judged by
                               // it and a reset would undo it. The stored tier does not move on
                               // either, so the row is given the number one above it.
                               if (GoldenPassDataManager::IsMaxProcessPass()) {
                                 if (_passItemCurrent)
                                   _passItemCurrent->LevelPass(now.ProcessCurrentPass + 1, false);
                                 return;
                               }
                               // The bar is emptied and the tier raised before the redraw and the
                               // row lookup, so both already work with the new tier.
                               ActionEvent::OnResetProcessEggCurrent();
                               ActionEvent::OnUpdateProcessCurrentPass(1);
                               DisplayEggBar();
                               ChangePassItem(GetPassItem());
                             }));
    co_await Until([done] { return *done; });
  }
  if (_scrollRect) _scrollRect->vertical = true;
}

void PopupVipPass::CallProcessEgg() {
  // The running pour is stopped first, so two loops never take eggs from the same record side by
  // side.
  _pouring.Stop();
  _pouring = Run(WaitCallProcessEgg(kPourDelay));
}

void PopupVipPass::RunAnimBird() { Run(WaitRunAnimBird()); }

Steps PopupVipPass::WaitRunAnimBird() {
  // Plays the clips in a ring: with three clips the index runs 0, 1, 2, 0. An empty list ends the
  // steps at once instead of reaching the division by its size.
  for (std::size_t clip = 0; !_birdClips.empty(); clip = (clip + 1) % _birdClips.size()) {
    if (!_animBird) co_return;
    _animBird->Play(_birdClips[clip], false);
    const Ref<Rig> bird = _animBird;
    // The wait also ends when the bird is gone; the check at the top of the loop then stops the
    // steps.
    co_await Until([bird] { return !bird || !bird->IsPlaying(); });
  }
}

void PopupVipPass::ChangePassItem(PassItem* row) {
  if (!row) return;
  // The first row is only remembered. Later changes tell both the row left and the row entered,
  // and naming the current row again does nothing.
  if (!_passItemCurrent) {
    _passItemCurrent = Ref<PassItem>(*row);
    return;
  }
  if (_passItemCurrent.Get() == row) return;
  const int current = GoldenPassDataManager::UserDataGoldenPass.ProcessCurrentPass;
  const Ref<PassItem> old = std::exchange(_passItemCurrent, Ref<PassItem>(*row));
  // Both rows get the same, already raised tier number; the flag tells the row left from the row
  // entered.
  old->LevelPass(current, false);
  row->LevelPass(current, true);
}

PassItem* PopupVipPass::GetPassItem() const {
  const int current = GoldenPassDataManager::UserDataGoldenPass.ProcessCurrentPass;
  for (const Ref<PassItem>& row : _passItems) {
    if (row && row->Level() == current) return row.Get();
  }
  return nullptr;
}

// The list's content hangs from its top: raising it by the row's distance below the middle of the
// view brings the row to the middle, as far as the ends allow.
void PopupVipPass::DisPlayPassCurrent(PassItem& row, bool move) {
  if (!_scrollRect) return;
  if (!move) return _scrollRect->ScrollTo(row.GetNode());
  Node& content = _scrollRect->Content();
  const float view = _scrollRect->GetNode().WorldRect().Center().y;
  // With the content at 100, the view's middle at 500 and the row's at 300, the target is 300. If
  // the content is 1250 high and the view 1000, room is 250 and the list stops there. A list
  // shorter than its view gives a negative room, which is taken as 0.
  const float target = content.anchoredPosition.y + view - row.GetNode().WorldRect().Center().y;
  const float room = content.Size().y - _scrollRect->GetNode().Size().y;
  Tweens::AnchorPosY(content, std::clamp(target, 0.0F, std::max(room, 0.0F)), kScrollTime)
      .SetEase(Ease::Linear);
}

bool PopupVipPass::CallPosNotiRewardView(const PassItem& row) const {
  if (!_scrollRect) return false;
  const float top = _scrollRect->GetNode().WorldRect().max.y;
  // True for rows close to the top edge: with the limit at 250, a row whose top is 200 below the
  // edge passes and one 300 below does not.
  return top - row.GetNode().WorldRect().max.y < _tipRoomAbove;
}

void PopupVipPass::OnClickReward(RewardPass& cell) {
  // A tap on the cell whose tooltip is open only closes it; a tap on another cell closes the old
  // tooltip and opens the new one.
  if (_rewardPassCurrent) {
    _rewardPassCurrent->DisplayNoti(false);
    if (_rewardPassCurrent.Get() == &cell) {
      _rewardPassCurrent = {};
      return;
    }
  }
  cell.DisplayNoti(true);
  _rewardPassCurrent = Ref<RewardPass>(cell);
}

void PopupVipPass::OnClickHideWithRewar(const RewardPass& cell) {
  // A press on the cell that owns the tooltip is left to the click that follows. Closing it here
  // would make OnClickReward find nothing open and show it again.
  if (!_rewardPassCurrent || _rewardPassCurrent.Get() == &cell) return;
  _rewardPassCurrent->DisplayNoti(false);
  _rewardPassCurrent = {};
}

void PopupVipPass::OnClickHideNotiReward() {
  if (_rewardPassCurrent) _rewardPassCurrent->DisplayNoti(false);
  _rewardPassCurrent = {};
}

void PopupVipPass::OnClickActiveVip() {
  // Once the pass has ended the track is no longer offered, and the button goes back through the
  // controller instead.
  if (GoldenPassDataManager::IsOverTime()) return _goldenPassController->OnKeyBack();
  PopupActiveGoldenPass::Instance().Show(false);
}

void PopupVipPass::OnClickPopupTutGoldenPass() { PopupTutGoldenPass::Instance().Show(); }

void PopupVipPass::DisplayEventFinish() {
  // Subscribed to the controller's OnClose, so leaving the screen of a pass that is still running
  // shows nothing.
  if (GoldenPassDataManager::IsOverTime()) PopupActiveGoldenPass::Instance().Show(true);
}

}  // namespace roost
