/*
 * Shows the adventure icon with a lock, its level and its name while the configuration locks the
 * adventure.
 */
#include "events/icons/icon_adventure.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(IconAdventure);

void IconAdventure::Bind(Binder& bind) {
  // objTextButton is the node that DisplayLock hides when the lock takes its place.
  BindLock(bind, "objTextButton");
  bind.Field("objNoti", objNoti);
  bind.Field("txtButton", txtButton);
}

// An open adventure keeps the icon as laid out.
void IconAdventure::OnFirstActive() {
  const AppConfig& config = AppConfig::Instance();
  if (!config.IsLockAdventure()) return;
  DisplayLock(true, config.LevelUnlockAdventure);
  txtButton->SetText(GameLanguage::Get("txt_adventure"));
}

}  // namespace roost
