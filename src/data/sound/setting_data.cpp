/*
 * Loads the three stored switches at creation and keeps field and store equal on each set. Sound
 * and music also announce the new value through a callback; vibration has none.
 */
#include "data/sound/setting_data.h"

#include "platform/layout/binder.h"
#include "platform/storage/stored_value.h"

namespace roost {
namespace {

constexpr StoredFlag kStoredSound{"setting_sound", true};
constexpr StoredFlag kStoredMusic{"setting_music", true};
constexpr StoredFlag kStoredVibrate{"setting_vibrate", true};

}  // namespace

ROOST_COMPONENT(SettingData);

void SettingData::OnCreate() {
  SingletonComponent::OnCreate();
  // Loading goes through the setters, so it also writes the value back and announces it.
  SetSOUND(kStoredSound.Get());
  SetMUSIC(kStoredMusic.Get());
  SetVIBRATE(kStoredVibrate.Get());
}

void SettingData::SetSOUND(bool on) {
  _sound = on;
  kStoredSound.Set(on);
  // Comes last, so that a listener reading SOUND() gets the new value.
  Call(onChangeSoundValue, on);
}

void SettingData::SetMUSIC(bool on) {
  _music = on;
  kStoredMusic.Set(on);
  Call(onChangeMusicValue, on);
}

void SettingData::SetVIBRATE(bool on) {
  _vibrate = on;
  kStoredVibrate.Set(on);
}

}  // namespace roost
