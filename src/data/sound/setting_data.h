#pragma once

#include <functional>

#include "framework/singleton.h"

namespace roost {

/// The player's three switches. Every set is stored at once; whoever flips one also tells
/// `SoundManager`.
class SettingData : public SingletonComponent<SettingData> {
 public:
  bool SOUND() const { return _sound; }
  bool MUSIC() const { return _music; }
  bool VIBRATE() const { return _vibrate; }
  void SetSOUND(bool on);
  void SetMUSIC(bool on);
  void SetVIBRATE(bool on);

  std::function<void(bool)> onChangeSoundValue;
  std::function<void(bool)> onChangeMusicValue;

 private:
  void OnCreate() override;

  bool _sound = true;
  bool _music = true;
  bool _vibrate = true;
};

}  // namespace roost
