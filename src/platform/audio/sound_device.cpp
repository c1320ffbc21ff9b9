#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/error_output_to_log.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/core/shared_library.h"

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

/// The mixer library's functions. It is opened with the device, not before the game starts, as its
/// decoders and synthesiser bring dozens of libraries of their own; without it the game is silent.
struct Mixer {
  decltype(&Mix_OpenAudioDevice) openAudioDevice;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_SetPostMix) setPostMix;
  decltype(&Mix_LoadMUS) loadMus;
  decltype(&Mix_FadeInMusic) fadeInMusic;
  decltype(&Mix_VolumeMusic) volumeMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_LoadWAV) loadWav;
  decltype(&Mix_GroupAvailable) groupAvailable;
  decltype(&Mix_GroupChannel) groupChannel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_HaltGroup) haltGroup;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_Quit) quit;

  /// Null when the library or one of its functions is missing.
  static const Mixer* Load() {
    static const SharedLibrary library({"libSDL2_mixer-2.0.so.0"});
    static const std::optional<Mixer> found = library.FindAll<Mixer>(
        std::pair{&Mixer::openAudioDevice, "Mix_OpenAudioDevice"},
        std::pair{&Mixer::allocateChannels, "Mix_AllocateChannels"},
        std::pair{&Mixer::setPostMix, "Mix_SetPostMix"}, std::pair{&Mixer::loadMus, "Mix_LoadMUS"},
        std::pair{&Mixer::fadeInMusic, "Mix_FadeInMusic"},
        std::pair{&Mixer::volumeMusic, "Mix_VolumeMusic"},
        std::pair{&Mixer::freeMusic, "Mix_FreeMusic"}, std::pair{&Mixer::loadWav, "Mix_LoadWAV"},
        std::pair{&Mixer::groupAvailable, "Mix_GroupAvailable"},
        std::pair{&Mixer::groupChannel, "Mix_GroupChannel"},
        std::pair{&Mixer::volume, "Mix_Volume"}, std::pair{&Mixer::playChannel, "Mix_PlayChannel"},
        std::pair{&Mixer::haltGroup, "Mix_HaltGroup"},
        std::pair{&Mixer::freeChunk, "Mix_FreeChunk"},
        std::pair{&Mixer::closeAudio, "Mix_CloseAudio"}, std::pair{&Mixer::quit, "Mix_Quit"});
    return found ? &*found : nullptr;
  }
};

// Set while the device is open, and only then.
const Mixer* mixer = nullptr;

struct FreeMusic {
  void operator()(Mix_Music* music) const { mixer->freeMusic(music); }
};

struct FreeChunk {
  void operator()(Mix_Chunk* chunk) const { mixer->freeChunk(chunk); }
};

struct Stream {
  std::unique_ptr<Mix_Music, FreeMusic> music;
  SoundClip clip;
  int sourceId = 0;
  AudioGroup group = AudioGroup::Music;
};

struct Device {
  std::map<SoundClip, std::unique_ptr<Mix_Chunk, FreeChunk>> decoded;
  std::array<AudioGroup, kChannelCount> channelGroups{};
  Stream stream;
};

// Not a smart pointer: sources that are destroyed as the program exits still ask for it.
Device* device = nullptr;

/// What a source started while the device was closed.
struct WaitingPlay {
  int sourceId;
  SoundClip clip;
  AudioGroup group;
  bool loop;
};

// The game opens the device after its first frame, by which time the loading screen's music may
// have begun: the device starts the music and the loops asked for before, in that order, as it
// opens. An effect played once is over or stale by then, so it is not kept.
std::vector<WaitingPlay> waiting;

bool IsStreamed(SoundClip clip) { return clip.Name().starts_with(kStreamedFolder); }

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
  device->stream = {{mixer->loadMus(clip.File().c_str()), {}}, clip, sourceId, group};
  if (!device->stream.music) return ReportUnplayable(clip);
  mixer->volumeMusic(MixerVolume(group));
  mixer->fadeInMusic(device->stream.music.get(), loop ? -1 : 1, kStreamFadeInMilliseconds);
}

void PlayDecoded(int sourceId, SoundClip clip, AudioGroup group, bool loop) {
  auto& chunk = device->decoded[clip];
  if (!chunk) chunk.reset(mixer->loadWav(clip.File().c_str()));
  if (!chunk) return ReportUnplayable(clip);

  // With every channel busy, one sound more would not be missed.
  const int channel = mixer->groupAvailable(-1);
  if (channel < 0) return;
  device->channelGroups[channel] = group;
  mixer->groupChannel(channel, sourceId);
  mixer->volume(channel, MixerVolume(group));
  mixer->playChannel(channel, chunk.get(), loop ? -1 : 0);
}

}  // namespace

bool SoundDevice::Open() {
  if (device) return true;
  const Mixer* found = Mixer::Load();
  if (!found) {
    Log::Warning("Without its mixer library the game plays in silence");
    return false;
  }
  // Without a device the system's sound libraries tell the terminal at length.
  const bool isOpen = [found] {
    const ErrorOutputToLog quiet("sound");
    return found->openAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) ==
           0;
  }();
  if (!isOpen) {
    Log::Warning(std::string("No sound device, so the game plays in silence: ") + Mix_GetError());
    return false;
  }
  mixer = found;
  mixer->allocateChannels(kChannelCount);
  mixer->setPostMix(Amplify, nullptr);
  device = new Device;
  for (const WaitingPlay& it : std::exchange(waiting, {})) {
    Play(it.sourceId, it.clip, it.group, it.loop);
  }
  return true;
}

void SoundDevice::Close() {
  if (!device) return;
  delete device;
  device = nullptr;
  mixer->closeAudio();
  mixer->quit();
  mixer = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(int sourceId, SoundClip clip, AudioGroup group, bool loop) {
  if (!device) {
    // As on the device, a track takes the place of the one before.
    if (IsStreamed(clip))
      std::erase_if(waiting, [](const WaitingPlay& it) { return IsStreamed(it.clip); });
    if (loop || IsStreamed(clip)) waiting.push_back({sourceId, clip, group, loop});
    return;
  }
  if (IsStreamed(clip)) {
    PlayStreamed(sourceId, clip, group, loop);
  } else {
    PlayDecoded(sourceId, clip, group, loop);
  }
}

void SoundDevice::Stop(int sourceId) {
  std::erase_if(waiting, [sourceId](const WaitingPlay& it) { return it.sourceId == sourceId; });
  if (!device) return;
  mixer->haltGroup(sourceId);
  if (device->stream.sourceId == sourceId) device->stream = {};
}

void SoundDevice::Unload(SoundClip clip) {
  std::erase_if(waiting, [clip](const WaitingPlay& it) { return it.clip == clip; });
  if (!device) return;
  device->decoded.erase(clip);
  if (device->stream.clip == clip) device->stream = {};
}

void SoundDevice::FollowVolumes() {
  if (!device) return;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    mixer->volume(channel, MixerVolume(device->channelGroups[channel]));
  }
  mixer->volumeMusic(MixerVolume(device->stream.group));
}

}  // namespace roost
