/*
 * Keeps two selections, the chosen tab and the open panel, and changes them separately. A tap
 * calls ExitAllPopup and then OnShowPoupup directly, while SwitchTo reaches the same two through
 * the events subscribed in OnCreate. A caller that triggers just one of them leaves the bar and
 * the panel out of step. Tabs and panels are looked up by the number of their ButtonType.
 */
#include "home/screen/button_home_system.h"

#include "data/language/game_language.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "home/screen/home_button.h"
#include "home/screen/ui_home_controller.h"
#include "home/screen/ui_home_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

/// The coins, with the collection's currencies or on their own.
void ShowPanelBalances(bool forCollection) {
  ActionEvent::OnActiveBalanceG(true);
  ActionEvent::OnUpdateBGBlanceCoin(!forCollection);
  ActionEvent::OnDisplayBalanceCoin(true);
  ActionEvent::OnDisplayBalanceLive(false);
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceToken(forCollection);
  ActionEvent::OnDisplayBalanceCrown(forCollection);
  ActionEvent::OnDisPlayBalanceStar(false);
  ActionEvent::OnDisplayBalanceAdTicket(false);
}

}  // namespace

ROOST_COMPONENT(ButtonHomeSystem);

void ButtonHomeSystem::Bind(Binder& bind) {
  bind.Field("buttons", _buttons);
  bind.Field("popupMain", _popupMain);
  bind.Field("scenery", _scenery);
  bind.Field("barCanvas", _barCanvas);
  bind.Field("delayTime", _delayTime);
  bind.Field("barWidth", _barWidth);
  bind.Field("tabSpacing", _tabSpacing);
  bind.Handler("OnClickButton", &ButtonHomeSystem::OnClickButton);
}

void ButtonHomeSystem::OnCreate() {
  ActionEvent::OnExitAllPopup.Subscribe(this, &ButtonHomeSystem::ExitAllPopup);
  ActionEvent::OnChangePopup.Subscribe(this, &ButtonHomeSystem::OnShowPoupup);
  ActionEvent::OnSetLayerCanvas.Subscribe(this, &ButtonHomeSystem::SetLayerCanvas);
  FitTabs();
}

// Only one tab is chosen at a time, so the sum of plain widths needs just the largest growth
// added. Five tabs of 196 that grow to 316 need 980 + 120 = 1100; on a bar of 1080 with gaps of 10
// the room is 1040, so the widths shrink by 1040/1100, about 0.945.
void ButtonHomeSystem::FitTabs() {
  float plain = 0;
  float widest = 0;
  int shown = 0;
  for (const Ref<HomeButton>& tab : _buttons) {
    if (!tab->IsShown()) continue;
    ++shown;
    plain += tab->PlainWidth();
    widest = std::max(widest, tab->ChosenWidth() - tab->PlainWidth());
  }
  const float room = _barWidth - _tabSpacing * static_cast<float>(std::max(shown - 1, 0));
  const float needed = plain + widest;
  // The second test also keeps the division below from a zero width when no tab shows.
  if (needed <= room || needed <= 0) return;
  for (const Ref<HomeButton>& tab : _buttons) tab->FitWidth(room / needed);
}

void ButtonHomeSystem::OnFirstActive() { ExitAllPopup(ButtonType::Play); }

// Being static, it has no bar at hand and goes through the events instead, which skips the lock
// and tutorial checks of OnClickButton.
void ButtonHomeSystem::SwitchTo(ButtonType type) {
  ActionEvent::OnExitAllPopup(type);
  ActionEvent::OnChangePopup(type);
}

HomeButton& ButtonHomeSystem::Tab(ButtonType type) const {
  return *_buttons.at(static_cast<int>(type));
}

void ButtonHomeSystem::OnClickButton(ButtonType type) {
  const UIHomeManager& hud = UIHomeManager::Instance();
  // This flag swallows the tap entirely, while IsShowingTut below stops only the switch, so a
  // locked tab still gives its message.
  if (hud.IsTutorialShown) return;
  IAAManager::HideBanner(true, true);
  if (!Tab(type).IsUnlock()) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", Tab(type).LevelUnlock));
  } else if (type != _currentButton && !hud.IsShowingTut) {
    ExitAllPopup(type);
    OnShowPoupup(type);
  }
}

void ButtonHomeSystem::ExitAllPopup(ButtonType type) {
  HomeButton& chosen = Tab(type);
  // The old tab is released before the new one is chosen. In the other order, choosing the current
  // tab again, as OnFirstActive does with Play, would leave it plain.
  Tab(std::exchange(_currentButton, type)).OnDeActive();
  chosen.OnActive();
}

void ButtonHomeSystem::OnShowPoupup(ButtonType type) {
  switch (type) {
    case ButtonType::Building:
    case ButtonType::Rank:
      GlobalSetting::CurrentPopup = type == ButtonType::Rank ? POPUP::LEADERBOARD : POPUP::AREA;
      ActionEvent::OnActiveBalanceG(false);
      break;
    case ButtonType::Collection:
      GlobalSetting::CurrentPopup = POPUP::MYBIRD;
      ShowPanelBalances(true);
      break;
    case ButtonType::Play:
      GlobalSetting::CurrentPopup = POPUP::HOME;
      UIHomeManager::Instance().MoveInIcon(_delayTime);
      if (UiHomeController* home = GetNode().FindInChildren<UiHomeController>()) {
        home->InitNearestQuest();
      }
      ActionEvent::OnUpdateBGBlanceCoin(false);
      break;
    case ButtonType::Quest:
      GlobalSetting::CurrentPopup = POPUP::QUEST;
      ShowPanelBalances(false);
      ActionEvent::OnMoveBalance(_delayTime);
      break;
    default:
      // A type without a case leaves the open panel as it is.
      return;
  }
  DisplayPopup(type);
}

void ButtonHomeSystem::DisplayPopup(ButtonType type) {
  // Hiding comes first so that reopening the same panel ends with it shown.
  Panel(std::exchange(_currentIndexPopup, type)).SetActive(false);
  Panel(type).SetActive(true);
  _scenery->alpha = type == ButtonType::Play ? 1 : 0;
}

void ButtonHomeSystem::SetLayerCanvas(int order) { _barCanvas->order = order; }

}  // namespace roost
