/*
 * Fills the clip list on first activation and draws from it at random, testing for an empty list
 * first.
 */
#include "data/sound/sound_controller.h"

#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SoundController);

void SoundController::OnFirstActive() { CollectSounds = SoundClip::AllIn("SoundVO"); }

SoundClip SoundController::GetAudio() const {
  return CollectSounds.empty() ? SoundClip() : Random::Pick(CollectSounds);
}

}  // namespace roost
