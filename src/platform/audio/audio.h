#pragma once

#include <string>
#include <vector>

namespace roost {

enum class AudioGroup { Music, Effects, Voice };

/// The mixer. Until a device is opened nothing is heard, and everything else works the same.
namespace Audio {

/// At or below this volume a group is silent.
inline constexpr float kSilentDecibels = -80;
/// No group gets louder than this.
inline constexpr float kLoudestDecibels = 10;

/// Opens the sound device. Music and loops played before are heard from then on, effects played
/// once are not. Without a device it logs why and returns false.
bool Open();
void Close();

/// A group's volume in decibels; 0 to begin with. It also applies to what is already playing.
float Volume(AudioGroup group);
void SetVolume(AudioGroup group, float decibels);

/// The names of the latest clips started since the last call, oldest first, heard or not.
std::vector<std::string> TakePlayed();

/// Adds to `TakePlayed`. For `AudioSource`.
void NotePlayed(const std::string& clipName);

}  // namespace Audio
}  // namespace roost
