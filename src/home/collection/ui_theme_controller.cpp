/*
 * Shows one of the bound pictures, chosen by the stored setting.
 */
#include "home/collection/ui_theme_controller.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"

namespace roost {

ROOST_COMPONENT(UIThemeController);

void UIThemeController::Bind(Binder& bind) {
  bind.Field("background", _background);
  bind.Field("themes", _themes);
  // The clamp in DisplayTheme needs at least one picture, or its upper bound would be -1.
  if (_themes.empty()) bind.Fail("UIThemeController needs themes");
}

void UIThemeController::OnFirstActive() { DisplayTheme(PlayerData::IdTheme.Get()); }

void UIThemeController::DisplayTheme(int value) {
  // With two pictures, 7 shows the second and -3 the first.
  _background->SetPicture(_themes[std::clamp(value, 0, static_cast<int>(_themes.size()) - 1)]);
}

}  // namespace roost
