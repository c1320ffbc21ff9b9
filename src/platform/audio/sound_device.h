#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/sound_clip.h"

/// What makes the mixer heard; only this folder uses it. While it is closed it only keeps the music
/// and the loops that are played, to start them as it opens; every other call does nothing.
namespace roost::SoundDevice {

bool Open();
void Close();

void Play(int sourceId, SoundClip clip, AudioGroup group, bool loop);
void Stop(int sourceId);
void Unload(SoundClip clip);

/// Takes over the volumes of `Audio`.
void FollowVolumes();

}  // namespace roost::SoundDevice
