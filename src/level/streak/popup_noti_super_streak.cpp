/*
 * Carries the lose flag through the explanation, so that closing it reopens PopupSuperStreak with
 * the same flag it was shown with.
 */
#include "level/streak/popup_noti_super_streak.h"

#include "level/streak/popup_super_streak.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupNotiSuperStreak);

void PopupNotiSuperStreak::Bind(Binder& bind) {
  bind.Handler("Close", &PopupNotiSuperStreak::Close);
  // Play only closes the explanation, as Close does; it starts no level.
  bind.Handler("OnClickPlay", &PopupNotiSuperStreak::Close);
}

void PopupNotiSuperStreak::Show(bool isLose) {
  _isLose = isLose;
  BasePopup::Show();
}

void PopupNotiSuperStreak::Close() {
  Hide([this] { PopupSuperStreak::Instance().Show(_isLose); });
}

}  // namespace roost
