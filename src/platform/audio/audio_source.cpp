/*
 * Turns each start into an end time on the real clock, a note in the list of played clips and a
 * call to the device, so `IsPlaying` never has to ask the device.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/sound_device.h"
#include "platform/core/clock.h"

namespace roost {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

int lastId = 0;

}  // namespace

AudioSource::AudioSource(AudioGroup group, SoundClip clip, bool loop)
    : clip(clip), loop(loop), _group(group), _id(++lastId) {}

void AudioSource::Play() {
  Stop();
  Start(loop);
}

void AudioSource::PlayOneShot() { Start(false); }

void AudioSource::Stop() {
  _started = {};
  SoundDevice::Stop(_id);
}

bool AudioSource::IsPlaying() const {
  return _started && _started.TimesUnloaded() == _timesUnloadedAtStart &&
         Time::RealNow() < _playsUntil;
}

void AudioSource::Start(bool looping) {
  if (!clip) return;
  const double end = looping ? kForever : Time::RealNow() + clip.Length();
  // `IsPlaying` must run before `_started` changes, as it judges the earlier sound. The later end
  // wins: a 2 s one-shot over a sound with 5 s left keeps the 5.
  _playsUntil = IsPlaying() ? std::max(_playsUntil, end) : end;
  _started = clip;
  _timesUnloadedAtStart = clip.TimesUnloaded();
  Audio::NotePlayed(clip.Name());
  SoundDevice::Play(_id, clip, _group, looping);
}

}  // namespace roost
