/*
 * Decodes the game's Ogg Vorbis clips and measures their left channel, so that a badly levelled or
 * badly cut sound fails here. LeftSide turns a clip into samples and PeakDecibels turns any run of
 * them into a level, where 0 dB is full scale.
 */
#include <gmock/gmock.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/audio/sound_clip.h"

namespace roost {
namespace {

std::vector<float> LeftSide(SoundClip clip) {
  std::vector<float> samples;
  OggVorbis_File file;
  // A clip that cannot be opened gives no samples. Their peak is then minus infinity, which fails
  // the tests' lower bounds.
  if (ov_fopen(clip.File().c_str(), &file) != 0) return samples;
  float** sides = nullptr;
  // The count is in samples per channel. It is 0 at the end and negative on an error, and both end
  // the loop.
  for (long count; (count = ov_read_float(&file, &sides, 4096, nullptr)) > 0;) {
    samples.insert(samples.end(), sides[0], sides[0] + count);
  }
  ov_clear(&file);
  return samples;
}

float PeakDecibels(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  // A peak of 0.5 gives about -6 dB, and a peak of 0 gives minus infinity.
  return 20 * std::log10(peak);
}

TEST(ShippedSounds, EffectsAndVoicesAreAudibleUnclippedAndDieAway) {
  std::vector<SoundClip> clips = SoundClip::AllIn("SoundVO");
  EXPECT_EQ(clips.size(), 12u);
  std::ranges::copy(SoundClip::AllIn("SFX"), std::back_inserter(clips));
  for (SoundClip clip : clips) {
    const std::vector<float> samples = LeftSide(clip);
    EXPECT_GT(PeakDecibels(samples), -16) << clip.Name();
    EXPECT_LT(PeakDecibels(samples), -0.5) << clip.Name();
    // The last 32 samples last under a millisecond, and -45 dB is an amplitude of about 0.006, so
    // the sound ends without a click.
    EXPECT_LT(PeakDecibels(std::span(samples).last(32)), -45) << clip.Name();
  }
}

TEST(ShippedSounds, MusicLeavesRoomForItsGainAndLoopsWithoutASeam) {
  constexpr std::size_t kTenthOfSecond = 4410;
  for (const char* name : {"Music/Home", "Music/Level"}) {
    SCOPED_TRACE(name);
    const SoundClip clip = SoundClip::Load(name);
    ASSERT_GE(clip.Length(), 45);
    const std::vector<float> samples = LeftSide(clip);
    // The limits below follow the measured peak. At -26 dB the step over the seam must stay under
    // -56 dB, and the last tenth of a second must reach above -50 dB.
    const float peak = PeakDecibels(samples);
    EXPECT_NEAR(peak, -26, 3);

    // No click: the step over the seam is as small as those between neighbouring samples.
    EXPECT_LT(20 * std::log10(std::abs(samples.front() - samples.back())), peak - 30);
    // No gap: it is still sounding when it starts over.
    EXPECT_GT(PeakDecibels(std::span(samples).last(kTenthOfSecond)), peak - 24);
  }
}

}  // namespace
}  // namespace roost
