#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <span>

#include "platform/core/error_output_to_log.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"

namespace roost {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kStreamFadeInMilliseconds = 300;
constexpr std::string_view kStreamedFolder = "Music/";

/// Brings the whole mix up to the loudness of other programs.
constexpr float kMasterDecibels = 4;
/// Above this level the mix is bent softly towards full scale, so that a pile-up never clips.
constexpr float kLimiterKnee = 0.7f;

template <auto Free>
struct Deleter {
  void operator()(auto* pointer) const { Free(pointer); }
};

struct Stream {
  std::unique_ptr<Mix_Music, Deleter<Mix_FreeMusic>> music;
  SoundClip clip;
  int sourceId = 0;
  AudioGroup group = AudioGroup::Music;
};

struct Device {
  std::map<SoundClip, std::unique_ptr<Mix_Chunk, Deleter<Mix_FreeChunk>>> decoded;
  std::array<AudioGroup, kChannelCount> channelGroups{};
  Stream stream;
};

// Not a smart pointer: sources that are destroyed as the program exits still ask for it.
Device* device = nullptr;

float Gain(float decibels) { return std::pow(10.f, decibels / 20); }

// SDL_mixer can only attenuate, so its full volume stands for the loudest that a group can be, and
// `Amplify` gives the difference back once everything is mixed.
int MixerVolume(AudioGroup group) {
  const float belowLoudest = std::min(Audio::Volume(group) - Audio::kLoudestDecibels, 0.f);
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * Gain(belowLoudest)));
}

void Amplify(void*, Uint8* bytes, int byteCount) {
  constexpr float kRoom = 1 - kLimiterKnee;
  const float gain = Gain(Audio::kLoudestDecibels + kMasterDecibels);
  for (float& sample : std::span(reinterpret_cast<float*>(bytes), byteCount / sizeof(float))) {
    sample *= gain;
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess > 0)
      sample = std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

void ReportUnplayable(SoundClip clip) {
  Fault("The sound " + clip.Name() + " cannot be played: " + Mix_GetError());
}

void PlayStreamed(int sourceId, SoundClip clip, AudioGroup group, bool loop) {
  device->stream = {{Mix_LoadMUS(clip.File().c_str()), {}}, clip, sourceId, group};
  if (!device->stream.music) return ReportUnplayable(clip);
  Mix_VolumeMusic(MixerVolume(group));
  Mix_FadeInMusic(device->stream.music.get(), loop ? -1 : 1, kStreamFadeInMilliseconds);
}

void PlayDecoded(int sourceId, SoundClip clip, AudioGroup group, bool loop) {
  auto& chunk = device->decoded[clip];
  if (!chunk) chunk.reset(Mix_LoadWAV(clip.File().c_str()));
  if (!chunk) return ReportUnplayable(clip);

  // With every channel busy, one sound more would not be missed.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  device->channelGroups[channel] = group;
  Mix_GroupChannel(channel, sourceId);
  Mix_Volume(channel, MixerVolume(group));
  Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
}

}  // namespace

bool SoundDevice::Open() {
  if (device) return true;
  // Without a device the system's sound libraries tell the terminal at length.
  const bool isOpen = [] {
    const ErrorOutputToLog quiet("sound");
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
  }();
  if (!isOpen) {
    Log::Warning(std::string("No sound device, so the game plays in silence: ") + Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(Amplify, nullptr);
  device = new Device;
  return true;
}

void SoundDevice::Close() {
  if (!device) return;
  delete device;
  device = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(int sourceId, SoundClip clip, AudioGroup group, bool loop) {
  if (!device) return;
  if (clip.Name().starts_with(kStreamedFolder)) {
    PlayStreamed(sourceId, clip, group, loop);
  } else {
    PlayDecoded(sourceId, clip, group, loop);
  }
}

void SoundDevice::Stop(int sourceId) {
  if (!device) return;
  Mix_HaltGroup(sourceId);
  if (device->stream.sourceId == sourceId) device->stream = {};
}

void SoundDevice::Unload(SoundClip clip) {
  if (!device) return;
  device->decoded.erase(clip);
  if (device->stream.clip == clip) device->stream = {};
}

void SoundDevice::FollowVolumes() {
  if (!device) return;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    Mix_Volume(channel, MixerVolume(device->channelGroups[channel]));
  }
  Mix_VolumeMusic(MixerVolume(device->stream.group));
}

}  // namespace roost
