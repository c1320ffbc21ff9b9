#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;

/// The sound, music and vibration buttons that the settings popup and the gear menu share.
class Switches {
 public:
  /// Binds the pictures, and the handlers "MuteSound", "MuteMusic" and "ClickVibration".
  void Bind(Binder& bind);
  /// Sets each picture from its switch.
  void Show() const;

  void MuteSound() const;
  void MuteMusic() const;
  /// Switching it on gives a short buzz.
  void ClickVibration() const;

 private:
  struct Icon {
    Ref<Image> image;
    Picture on;
    Picture off;

    void Show(bool isOn) const;
  };

  Icon _sound;
  Icon _music;
  Icon _vibration;
};

}  // namespace roost
