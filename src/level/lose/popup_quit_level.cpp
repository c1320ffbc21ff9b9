#include "level/lose/popup_quit_level.h"

#include "data/config/const.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupQuitLevel);

void PopupQuitLevel::Bind(Binder& bind) {
  bind.Handler("OnClickQuit", &PopupQuitLevel::OnClickQuit);
  bind.Handler("Close", &PopupQuitLevel::Close);
}

void PopupQuitLevel::GiveUp() {
  ActionEvent::OnGetPrecessBaloonRace(-1, false);
  Manager::Load(Const::SCENE_HOME);
}

void PopupQuitLevel::OnClickQuit() {
  Hide([] {
    GiveUp();
    ActionEvent::OnChangeStateGamePlay(StateGame::LOSE);
    GlobalSetting::ClearPopupBase();
  });
}

}  // namespace roost
