#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/sound_clip.h"

namespace roost {

/// Plays a clip through one of the mixer's groups, and falls silent when destroyed. Whether it is
/// playing follows from real time and the clip's length, so a run is the same without a device.
class AudioSource {
 public:
  explicit AudioSource(AudioGroup group, SoundClip clip = {}, bool loop = false);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() { Stop(); }

  /// Plays `clip` from its start, in place of whatever this source was playing.
  void Play();
  /// Plays one more copy of `clip`, once, over what is playing.
  void PlayOneShot();
  void Stop();
  bool IsPlaying() const;

  AudioGroup Group() const { return _group; }

  /// Both take effect at the next `Play`.
  SoundClip clip;
  bool loop;

 private:
  void Start(bool looping);

  AudioGroup _group;
  int _id;
  double _playsUntil = 0;
  SoundClip _started;
  int _timesUnloadedAtStart = 0;
};

}  // namespace roost
