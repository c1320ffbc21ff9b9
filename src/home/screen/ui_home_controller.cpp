/*
 * Runs the home screen's one-time pointers, the nearest-achievement widget and the handlers its
 * buttons call. A pointer method first checks the saved tutorial flags, then hands a target and a
 * tap action to Point, and the flag is saved only in that action, so a pointer left untapped can
 * come back. While a pointer is due, the HUD's tutorial flags in UIHomeManager decide whether the
 * task button answers.
 */
#include "home/screen/ui_home_controller.h"

#include "bonus/bonus_intros.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/seasons/seasonal_packs.h"
#include "events/achievements/achiviement_manager.h"
#include "events/quest_book/nearest_quest.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "home/decoration/tasks/popup_task_decor.h"
#include "home/screen/button_home_system.h"
#include "home/screen/ui_home_manager.h"
#include "level/tutorial/attention_controller.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "services/analytics/tracking_manager.h"

namespace roost {
namespace {

constexpr int kExtraLiveMinutes = 15;
constexpr int kNearestQuestLevel = 10;
constexpr float kContinuePointerDelay = 0.5F;
constexpr float kBuildingPointerDelay = 1;
constexpr int kBarUnderPointer = 0;
constexpr int kBarOnTop = 98;

}  // namespace

ROOST_COMPONENT(UiHomeController);

void UiHomeController::Bind(Binder& bind) {
  bind.Field("attentionTemplate", _attentionTemplate);
  bind.Field("mybirdTrans", _mybirdTrans);
  bind.Field("nearestQuest", _nearestQuest);
  bind.Field("nearestQuestHolder", _nearestQuestHolder);
  bind.Handler("OnclickTaskBuilding", &UiHomeController::OnclickTaskBuilding);
  bind.Handler("ExtraLive", &UiHomeController::ExtraLive);
  bind.Handler("ShowTutAttention", &UiHomeController::ShowTutAttention);
  bind.Handler("ShowTutAttentionContinueGamePlay",
               &UiHomeController::ShowTutAttentionContinueGamePlay);
  bind.Handler("ShowTutBuilding1", &UiHomeController::ShowTutBuilding1);
  bind.Handler("OnClickPairsOfCard", [] { PopupPairsOfCard::Instance().Show(); });
  bind.Handler("OnClickBirdConnect", [] { PopupBirdConnect::Instance().Show(); });
  // The seasonal packs, straight from a button and so with no test of the calendar.
  bind.Handler("OnClickPopupMoonFestivalPack", [] { PopupMoonFestivalPack::Instance().Show(); });
  bind.Handler("OnClickPopupRabbitPack", [] { PopupMoonRabbitPack::Instance().Show(); });
  bind.Handler("OnClickPopupMoonGoddessPack", [] { PopupMoonGoddessPack::Instance().Show(); });
  bind.Handler("OnClickShowPopupPartyPack", [] { PopupPartyPack::Instance().Show(); });
  bind.Handler("OnClickShowPopupBewitchingPack", [] { PopupBewitchingPack::Instance().Show(); });
  bind.Handler("OnClickShowPopupWickedPack", [] { PopupWickedPack::Instance().Show(); });
  bind.Handler("OnClickShowPopupHauntingPack", [] { PopupHauntingPack::Instance().Show(); });
}

void UiHomeController::InitNearestQuest() {
  // Below level 10 the search is skipped: level 9 hides the widget, level 10 asks for an
  // achievement. A null answer hides it as well.
  const Achiviement* nearest = PlayerData::HighestLevel.Get() >= kNearestQuestLevel
                                   ? AchiviementManager::GetNearestAchievement()
                                   : nullptr;
  _nearestQuestHolder->SetActive(nearest != nullptr);
  _nearest.reset();
  if (!nearest) return;
  // A copy of our own, replaced on each run, so a pointer got from NearestAchievement should not
  // be kept across a call to this method.
  _nearest = std::make_shared<const Achiviement>(*nearest);
  _nearestQuest->Init(nearest);
}

const Achiviement* UiHomeController::NearestAchievement() const {
  return _nearestQuestHolder->IsActiveSelf() ? _nearest.get() : nullptr;
}

// A player's tap is dropped while a tutorial is up, but a call with `isTutorial` set goes through.
// The click is tracked before that test, so dropped taps are counted too.
void UiHomeController::OnclickTaskBuilding(bool isTutorial) {
  TrackingManager::ButtonClick("HomeBuilding");
  UIHomeManager& hud = UIHomeManager::Instance();
  if (!isTutorial && hud.IsTutorialUp()) return;
  hud.ShowHomeTutorial(false);
  PopupTaskDecor::Instance().Show(false);
}

void UiHomeController::ExtraLive() { DataManager::Live().UseInFinityLive(kExtraLiveMinutes); }

void UiHomeController::ShowTutAttention() {
  if (DataManager::UserTutorialData.isHome) return;
  Point(*_mybirdTrans, "HideTutAttention", [] {
    ButtonHomeSystem::SwitchTo(ButtonType::Collection);
    DataManager::SetTutAttentionHome();
  });
}

void UiHomeController::ShowTutAttentionContinueGamePlay() {
  const UserTutorialData& seen = DataManager::UserTutorialData;
  // Needs the profile bird tutorial to have been seen already, and this pointer not to have been
  // tapped.
  if (seen.isSHowTutContinueGamePlay || !seen.isShowtutProfileBird) return;
  // Raised before the delay rather than with the pointer, so that OnclickTaskBuilding already
  // refuses ordinary taps during the half second of waiting. The tap on the pointer lowers it
  // again.
  UIHomeManager::Instance().SetTutValue(true);
  After(kContinuePointerDelay, [this] {
    ActionEvent::OnSetLayerCanvas(kBarUnderPointer);
    Point(UIHomeManager::Instance().ButtoneLevelRect(), "HideTutContinueGamePlay", [] {
      // Undoes the layer change made just before the pointer went up, taking the bar from 0 back
      // to 98.
      ActionEvent::OnSetLayerCanvas(kBarOnTop);
      DataManager::SetTutContinueGamePlay();
      UIHomeManager::Instance().SetTutValue(false);
    });
  });
}

void UiHomeController::ShowTutBuilding1() {
  if (DataManager::UserTutorialData.isBuilding1) return;
  After(kBuildingPointerDelay, [this] {
    ActionEvent::OnSetLayerCanvas(kBarUnderPointer);
    Point(UIHomeManager::Instance().ButtonTaskRect(), "HideTutBuilding1", [] {
      DataManager::SetTutBuilding1();
      // Marks the continue pointer as seen too, so ShowTutAttentionContinueGamePlay returns early
      // from here on.
      DataManager::SetTutContinueGamePlay();
      PopupTaskDecor::Instance().Show(false);
    });
    // Comes after Point so that the pointer is already in place when input is released.
    Noti::Instance().DisplayBlock(false);
  });
}

void UiHomeController::Point(Node& target, const char* handler, Action onTap) {
  const Ref<AttentionController> pointer =
      _attentionTemplate.Instantiate<AttentionController>(target);
  // The lambda runs long after this method has returned, so it holds the pointer and the action by
  // value. The pointer is hidden before the action runs, since the action may open a popup or
  // switch tabs.
  pointer->Button().onClick.Add(this, handler, [pointer, onTap] {
    pointer->Hide();
    onTap();
  });
}

}  // namespace roost
