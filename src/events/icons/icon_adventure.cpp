#include "events/icons/icon_adventure.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(IconAdventure);

void IconAdventure::Bind(Binder& bind) {
  bind.Field("objTextButton", objTextButton);
  bind.Field("objLockIcon", objLockIcon);
  bind.Field("objNoti", objNoti);
  bind.Field("txtButton", txtButton);
  bind.Field("txtButtonLocked", txtButtonLocked);
}

// An open adventure keeps the icon as laid out.
void IconAdventure::OnFirstActive() {
  const AppConfig& config = AppConfig::Instance();
  if (!config.IsLockAdventure()) return;
  txtButtonLocked->SetText(
      Format("{0}<br>{1}", GameLanguage::Get("txt_level_only"), config.LevelUnlockAdventure));
  objLockIcon->SetActive(true);
  txtButton->SetText(GameLanguage::Get("txt_adventure"));
  objTextButton->SetActive(false);
}

}  // namespace roost
