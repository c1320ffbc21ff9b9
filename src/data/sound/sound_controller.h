#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace roost {

/// Holds the birds' voices, from the time it is first active.
class SoundController : public Component {
 public:
  /// One of the voices at random, or no clip while there are none.
  SoundClip GetAudio() const;

  std::vector<SoundClip> CollectSounds;

 private:
  void OnFirstActive() override;
};

}  // namespace roost
