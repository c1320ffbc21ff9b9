/*
 * Links the three switches to the stored settings: a tap flips the setting, passes sound and music
 * on to the sound manager, and redraws the pictures. No state is kept here, so two menus showing
 * the same switches agree once each has called `Show`.
 */
#include "data/settings/switches.h"

#include "data/sound/setting_data.h"
#include "data/sound/sound_manager.h"
#include "data/sound/vibration_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"

namespace roost {
namespace {

constexpr int kBuzzMilliseconds = 20;

}  // namespace

void Switches::Bind(Binder& bind) {
  bind.Field("controllSound", _sound.image);
  bind.Field("unmuteSound", _sound.on);
  bind.Field("muteSound", _sound.off);
  bind.Field("controllMusic", _music.image);
  bind.Field("unmuteMusic", _music.on);
  bind.Field("muteMusic", _music.off);
  bind.Field("vibrationImage", _vibration.image);
  bind.Field("vibrationOn", _vibration.on);
  bind.Field("vibrationOff", _vibration.off);
  // The handlers hold `this`, so the object must stay in place for as long as they can be called.
  bind.Handler("MuteSound", [this] { MuteSound(); });
  bind.Handler("MuteMusic", [this] { MuteMusic(); });
  bind.Handler("ClickVibration", [this] { ClickVibration(); });
}

void Switches::Icon::Show(bool isOn) const { image->SetPicture(isOn ? on : off); }

void Switches::Show() const {
  const SettingData& settings = SettingData::Instance();
  _sound.Show(settings.SOUND());
  _music.Show(settings.MUSIC());
  _vibration.Show(settings.VIBRATE());
}

// Flips the sound either way, not only to mute it. The setting is read again after the change, so
// the manager receives the new state.
void Switches::MuteSound() const {
  SettingData& settings = SettingData::Instance();
  settings.SetSOUND(!settings.SOUND());
  SoundManager::Instance().SoundHandle(settings.SOUND());
  Show();
}

void Switches::MuteMusic() const {
  SettingData& settings = SettingData::Instance();
  settings.SetMUSIC(!settings.MUSIC());
  SoundManager::Instance().MusicHandle(settings.MUSIC());
  Show();
}

void Switches::ClickVibration() const {
  SettingData& settings = SettingData::Instance();
  // Tested before the flip: off means that this tap switches vibration on, so it buzzes, while
  // switching it off stays still.
  if (!settings.VIBRATE()) VibrationManager::Vibrate(kBuzzMilliseconds);
  settings.SetVIBRATE(!settings.VIBRATE());
  Show();
}

}  // namespace roost
