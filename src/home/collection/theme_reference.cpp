#include "home/collection/theme_reference.h"

#include "home/collection/theme_asset_manager.h"
#include "level/hud/ui_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"

namespace roost {

// In a layout a component's name begins with a capital.
using ThemeReference = themeReference;
ROOST_COMPONENT(ThemeReference);

void themeReference::Bind(Binder& bind) {
  bind.Field("BG", _background);
  bind.Optional("moon", _moon);
  bind.Field("sky", _sky);
  bind.Field("birdFly", _birdFly);
}

void themeReference::setUpBG() {
  const Theme& theme = ThemeAssetManager::Instance().CurrentTheme();
  _background->SetPicture(Picture::Load(theme.themeAsset));

  // The loose pieces of sky are drawn to match the first theme only.
  const bool showsSky = theme.themeId == 0;
  for (const Ref<Node>& cloud : _sky) cloud->SetActive(showsSky);
  if (_moon) _moon->SetActive(showsSky);
  _birdFly->SetActive(true);
  if (auto* ui = UIManager::Find()) ui->AnimSkyandBirdFly();
}

}  // namespace roost
