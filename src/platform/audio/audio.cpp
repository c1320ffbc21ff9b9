/*
 * Passes calls on to the sound device, and keeps the volume of each group and the names of clips
 * noted as played.
 */
#include "platform/audio/audio.h"

#include <array>
#include <utility>

#include "platform/audio/sound_device.h"

namespace roost {
namespace {

constexpr std::size_t kPlayedKept = 256;

// In decibels, so the initial 0 leaves the level unchanged.
std::array<float, 3> volumes{};
std::vector<std::string> played;

}  // namespace

bool Audio::Open() { return SoundDevice::Open(); }

void Audio::Close() { SoundDevice::Close(); }

float Audio::Volume(AudioGroup group) { return volumes[static_cast<int>(group)]; }

void Audio::SetVolume(AudioGroup group, float decibels) {
  volumes[static_cast<int>(group)] = decibels;
  SoundDevice::FollowVolumes();
}

// Empties the list, so a name is handed out once.
std::vector<std::string> Audio::TakePlayed() { return std::exchange(played, {}); }

void Audio::NotePlayed(const std::string& clipName) {
  // The 257th name pushes out the oldest.
  if (played.size() == kPlayedKept) played.erase(played.begin());
  played.push_back(clipName);
}

}  // namespace roost
