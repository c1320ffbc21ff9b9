/*
 * Restarts the level once the player confirms and has a life to play with. The quest, the
 * achievement and the IQ penalty are all booked in the callback given to Hide, just before the
 * scene loads.
 */
#include "level/lose/popup_retry_confirm.h"

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kRetryIq = -3;

}  // namespace

ROOST_COMPONENT(PopupRetryConfirm);

void PopupRetryConfirm::Bind(Binder& bind) {
  bind.Handler("Retry", &PopupRetryConfirm::Retry);
  bind.Handler("Close", &PopupRetryConfirm::Close);
}

void PopupRetryConfirm::Retry() {
  // Without a life the refill popup opens and nothing is booked. This popup is not hidden, so
  // Retry can be pressed again.
  if (!DataManager::Live().CanPlay()) {
    PopupLiveRefill::Instance().Open();
    return;
  }
  Hide([] {
    ActionEvent::OnUpdateQuest(Const::QUEST_RETRY_LEVEL, 1);
    ActionEvent::OnUpdateAchiviement(Const::Try_Hard, 1);
    PlayerData::UpdateIQ(kRetryIq);
    Manager::Load(Const::SCENE_GAME);
  });
}

}  // namespace roost
