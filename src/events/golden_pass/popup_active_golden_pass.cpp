#include "events/golden_pass/popup_active_golden_pass.h"

#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/golden_pass/popup_chest_golden_pass.h"
#include "events/golden_pass/popup_start_golden_pass.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupActiveGoldenPass);

void PopupActiveGoldenPass::Bind(Binder& bind) {
  bind.Field("inforActiveObj", _inforActiveObj);
  bind.Field("rewardObj", _rewardObj);
  bind.Field("closeBtn", _closeBtn);
  bind.Field("eventTIme", _eventTIme);
  bind.Handler("OnClickConfirm", &PopupActiveGoldenPass::OnClickConfirm);
  bind.Handler("Close", &PopupActiveGoldenPass::Close);
}

void PopupActiveGoldenPass::Show(bool isOverTime) {
  _isOverTime = isOverTime;
  BasePopup::Show();
}

void PopupActiveGoldenPass::OnFirstActive() {
  _inforActiveObj->SetActive(!_isOverTime);
  _closeBtn->SetActive(!_isOverTime);
  _rewardObj->SetActive(_isOverTime);
  if (!_isOverTime) _eventTIme->DisplayTime(GoldenPassDataManager::UserDataGoldenPass.EndTime);
}

void PopupActiveGoldenPass::OnClickBuy() {
  ActionEvent::OnActiveVip();
  ActionEvent::OnActiveVipGoldenPass();
  Hide();
}

// Nothing changes until the popup has gone, so a kill meanwhile only shows the close again. The
// chest is for a pass whose every tier was filled, not merely reached.
void PopupActiveGoldenPass::OnClickConfirm() {
  Hide([] {
    if (GoldenPassDataManager::IsOverTime() && GoldenPassDataManager::IsChestDue()) {
      return PopupChestGoldenPass::Instance().Show();
    }
    if (GoldenPassDataManager::IsOverTime()) ActionEvent::OnResetDataGoldenPass();
    PopupStartGoldenPass::Instance().Show();
  });
}

}  // namespace roost
