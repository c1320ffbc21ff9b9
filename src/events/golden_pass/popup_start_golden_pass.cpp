#include "events/golden_pass/popup_start_golden_pass.h"

#include "events/golden_pass/golden_pass_controller.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupStartGoldenPass);

void PopupStartGoldenPass::Bind(Binder& bind) {
  bind.Field("eventTime", _eventTime);
  bind.Handler("OnClickStart", &PopupStartGoldenPass::OnClickStart);
  bind.Handler("Close", &PopupStartGoldenPass::Close);
}

void PopupStartGoldenPass::Show() {
  BasePopup::Show();
  _eventTime->DisplayTime(GoldenPassDataManager::UserDataGoldenPass.EndTime);
}

// The pass is started in the frame of the tap, so that a kill while the popup leaves does not ask
// the player to start it again.
void PopupStartGoldenPass::OnClickStart() {
  ActionEvent::OnStartGoldenPass();
  Hide([] { Manager::Add(GoldenPassController::kSceneName); });
}

void PopupStartGoldenPass::Close() {
  ActionEvent::OnStartGoldenPass();
  Hide();
}

}  // namespace roost
