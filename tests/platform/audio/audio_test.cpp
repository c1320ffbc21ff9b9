/*
 * Plays sources through SDL's disk driver, which writes what a sound card would get to a file, and
 * judges the device by the loudest sample in it. PeakHeard opens and closes the device on each
 * call, so one test can compare several runs. Group volumes and the driver's environment variables
 * outlast a call, so each test sets those it depends on. The last two tests listen to no output
 * and check what sources report about themselves.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/fault.h"

namespace roost {
namespace {

using testing::ElementsAre;

/// The peak of the first second that the device puts out while `source` plays. With
/// `beforeOpening`, that runs while the device is still closed, in place of playing the source.
float PeakHeard(AudioSource& source, const std::function<void()>& beforeOpening = {}) {
  // One second is 44,100 frames of two 4-byte floats, or 352,800 bytes.
  constexpr std::uintmax_t kBytesInSecond = 44100 * 2 * sizeof(float);
  const std::string path = testing::TempDir() + "roost-audio-" + std::to_string(getpid());
  // SDL reads these variables when the device opens, so they must be set before Audio::Open. The
  // final 1 replaces a value left by another test.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  if (beforeOpening) beforeOpening();
  if (!Audio::Open()) return -1;
  if (!beforeOpening) source.Play();
  // The device may have written some silence before the source began, so the second is counted
  // from the file's present size and not from zero.
  const std::uintmax_t enough = std::filesystem::file_size(path) + kBytesInSecond;
  while (std::filesystem::file_size(path) < enough) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Audio::Close();

  // Pure silence gives exactly 0, which the tests can tell from the -1 of a device that did not
  // open.
  float peak = 0;
  std::ifstream file(path, std::ios::binary);
  for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    peak = std::max(peak, std::abs(sample));
  }
  std::filesystem::remove(path);
  return peak;
}

TEST(Audio, TheDeviceAmplifiesMutesAndNeverClips) {
  AudioSource music(AudioGroup::Music, SoundClip::Load("Music/Home"), true);
  Audio::SetVolume(AudioGroup::Music, 10);
  // Ten decibels are a factor of 10^(10/20), about 3.16, so a peak of 0.05 would come out near
  // 0.16.
  EXPECT_THAT(PeakHeard(music), testing::AllOf(testing::Gt(0.07), testing::Lt(0.4)));
  Audio::SetVolume(AudioGroup::Music, Audio::kSilentDecibels);
  EXPECT_EQ(PeakHeard(music), 0);

  AudioSource effect(AudioGroup::Effects, SoundClip::Load("SFX/complete2"));
  Audio::SetVolume(AudioGroup::Effects, -10.65f);
  EXPECT_NEAR(PeakHeard(effect), 0.37, 0.05);
  Audio::SetVolume(AudioGroup::Effects, 10);
  // This is 20.65 dB above the last run, a factor of about 10.8, which would carry 0.37 to about
  // 4. The device has to hold that at 1.
  EXPECT_THAT(PeakHeard(effect), testing::AllOf(testing::Gt(0.9), testing::Le(1)));
}

TEST(Audio, TheDeviceStartsTheMusicAndLoopsPlayedBeforeItOpened) {
  Audio::SetVolume(AudioGroup::Music, 0);
  Audio::SetVolume(AudioGroup::Effects, 0);
  AudioSource music(AudioGroup::Music, SoundClip::Load("Music/Home"));
  EXPECT_GT(PeakHeard(music, [&] { music.Play(); }), 0.01);
  EXPECT_EQ(PeakHeard(music, [&] { music.Play(), music.Stop(); }), 0);
  AudioSource other(AudioGroup::Music, SoundClip::Load("Music/Home"));
  // The music started last takes the place of the earlier one, and stopping it does not bring the
  // earlier one back.
  EXPECT_EQ(PeakHeard(music, [&] { music.Play(), other.Play(), other.Stop(); }), 0);

  AudioSource effect(AudioGroup::Effects, SoundClip::Load("SFX/complete2"), true);
  EXPECT_GT(PeakHeard(effect, [&] { effect.Play(); }), 0.01);
  // A one-shot made while the device is closed is dropped, even from a source that loops.
  EXPECT_EQ(PeakHeard(effect, [&] { effect.PlayOneShot(); }), 0);
}

TEST(Audio, WithoutADeviceSourcesKeepTime) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(Audio::Open());

  AudioSource source(AudioGroup::Effects, SoundClip::Load("SFX/Click"));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // The hundredth of a second carries the clock just past the clip's end, so no rounding can leave
  // the source playing.
  Time::Advance(source.clip.Length() + 0.01);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Time::Advance(source.clip.Length() + 0.01);
  EXPECT_TRUE(source.IsPlaying());
  source.clip.Unload();
  EXPECT_FALSE(source.IsPlaying());
  // The two calls of Play give two entries. Starting over in a loop adds none.
  EXPECT_THAT(Audio::TakePlayed(), ElementsAre("SFX/Click", "SFX/Click"));
}

TEST(Audio, AMissingClipIsAFaultAndPlaysNothing) {
  AudioSource source(AudioGroup::Effects, SoundClip::Load("SFX/Absent"));
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // Exactly one fault is expected, and it names the file with its extension, which the caller did
  // not give.
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("SFX/Absent.ogg")));
  EXPECT_FALSE(ParseValue("SFX/Absent", source.clip));
}

}  // namespace
}  // namespace roost
