/*
 * Renders a score by summing the overtones of its notes into one buffer, which is longer than the
 * score so that releases and echoes have room. Reverb comes before the tail is wrapped or trimmed,
 * so that the echo is carried over a loop's seam as well, and the peak is measured last, when
 * nothing more will be added. A single random generator with a fixed seed serves all the notes in
 * turn, so an extra draw anywhere changes the notes that follow.
 */
#include "sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "sounds/reverb.h"

namespace roost {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kConcertPitch = 440;
/// Overtones above this add nothing but harshness.
constexpr double kHighestHertz = 12000;
constexpr double kVibratoOnsetSeconds = 0.35;
constexpr double kLoosestSeconds = 0.014;
constexpr double kLoosestGain = 0.2;
/// Room for the longest release.
constexpr double kTailSeconds = 4;
/// An effect ends where it has fallen this far below its peak.
constexpr float kInaudible = 0.006f;
constexpr double kClosingFadeSeconds = 0.02;

using Chance = std::minstd_rand;

std::size_t Frames(double seconds) { return std::lround(seconds * kSampleRate); }

/// From 0 to 1.
double Draw(Chance& chance) { return static_cast<double>(chance()) / Chance::max(); }

/// Eases from 0 to 1, and stays there.
double Ramp(double progress) { return progress >= 1 ? 1 : (1 - std::cos(kPi * progress)) / 2; }

// Attack and release are multiplied, so a note shorter than its attack starts to fade before it
// reaches full level. Halfway through the release the factor is 0.5 squared, or 0.25; it reaches 0
// at the end of the release, where `AddNote` stops.
double Envelope(const Note& note, double time) {
  const double released = std::max(0.0, time - note.length) / note.instrument->release;
  return Ramp(time / note.instrument->attack) * std::pow(1 - Ramp(released), 2);
}

double Hertz(const Note& note, double time) {
  const std::size_t last = note.pitches.size() - 1;
  // With three pitches `last` is 2, so a quarter of the way through the note the position is 0.5,
  // midway between the first two. During the release it stays on the last pitch.
  const double position = std::min(time / note.length, 1.0) * last;
  const auto from = static_cast<std::size_t>(position);
  const double pitch =
      std::lerp(note.pitches[from], note.pitches[std::min(from + 1, last)], position - from);
  // Vibrato grows in gradually, and in a short note it is complete by the middle.
  const double onset = Ramp(time / std::min(kVibratoOnsetSeconds, note.length / 2));
  const double vibrato = note.instrument->vibratoDepth * onset *
                         std::sin(2 * kPi * note.instrument->vibratoRate * time);
  return kConcertPitch * std::exp2((pitch + vibrato) / 12);
}

/// Sounds one overtone, a sample at a time.
class Oscillator {
 public:
  explicit Oscillator(const Overtone& overtone)
      : _overtone(overtone),
        _level(overtone.level),
        _fade(overtone.decay > 0 ? std::exp(-1 / (overtone.decay * kSampleRate)) : 1) {}

  double Next(double noteHertz, Chance& chance) {
    const double hertz = noteHertz * _overtone.ratio;
    // Fades even while the overtone is too high to sound, so that a slide back down finds it at
    // the right level.
    _level *= _fade;
    if (hertz > kHighestHertz) return 0;
    const double turn = 2 * kPi * hertz / kSampleRate;
    if (_overtone.sharpness > 0) return _level * NextNoise(turn, chance);
    // Adding up the phase keeps the wave continuous while slides and vibrato change the frequency.
    _phase += turn;
    return _level * std::sin(_phase);
  }

 private:
  /// White noise through two band-pass filters, about as loud as a sine whatever the band.
  double NextNoise(double turn, Chance& chance) {
    // Stays finite because the limit on `hertz` keeps `turn / 2` well below a quarter circle.
    const double slope = std::tan(turn / 2);
    const double damping = 1 / _overtone.sharpness;
    // A narrower or lower band lets less of the noise through, so the noise is made stronger to
    // match.
    double sample = (2 * Draw(chance) - 1) * 2 / std::sqrt(turn * damping);
    for (auto& [band, low] : _filters) {
      const double passed = (band + slope * (sample - low)) / (1 + slope * (slope + damping));
      band = 2 * passed - band;
      low += 2 * slope * passed;
      // The filter amplifies the centre of its band by 1 / `damping`; this brings it back to 1
      // before the second pass.
      sample = passed * damping;
    }
    return sample;
  }

  Overtone _overtone;
  double _level;
  double _fade;
  double _phase = 0;
  std::array<std::array<double, 2>, 2> _filters{};
};

void AddNote(const Note& note, Recording& recording, Chance& chance) {
  const Instrument& instrument = *note.instrument;
  // Looseness can only delay a note, by up to 14 milliseconds, and only soften it, by up to a
  // fifth. Both draws happen even when it is 0.
  const double start = note.start + instrument.looseness * kLoosestSeconds * Draw(chance);
  const double gain = note.gain * (1 - instrument.looseness * kLoosestGain * Draw(chance));
  // Keeps the power the same across the stereo field: the middle gives both sides about 0.71, and
  // -1 gives the left 1 and the right 0.
  const double angle = (note.pan + 1) * kPi / 4;
  const double left = gain * std::cos(angle);
  const double right = gain * std::sin(angle);
  std::vector<Oscillator> oscillators(instrument.overtones.begin(), instrument.overtones.end());

  const std::size_t first = Frames(start);
  const std::size_t end =
      std::min(recording.size(), first + Frames(note.length + instrument.release));
  for (std::size_t frame = first; frame < end; ++frame) {
    const double time = static_cast<double>(frame - first) / kSampleRate;
    const double hertz = Hertz(note, time);
    double sample = 0;
    for (Oscillator& oscillator : oscillators) sample += oscillator.Next(hertz, chance);
    sample *= Envelope(note, time);
    recording[frame][0] += sample * left;
    recording[frame][1] += sample * right;
  }
}

float Loudness(const StereoFrame& frame) {
  return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

float Peak(const Recording& recording) {
  return Loudness(std::ranges::max(recording, {}, Loudness));
}

void WrapTail(Recording& recording, std::size_t loopFrames) {
  for (std::size_t frame = loopFrames; frame < recording.size(); ++frame) {
    // The remainder lets a tail longer than the loop go round more than once: with a loop of 100
    // frames, frame 250 lands on frame 50.
    for (int side : {0, 1}) recording[frame % loopFrames][side] += recording[frame][side];
  }
  recording.resize(loopFrames);
}

void TrimTail(Recording& recording) {
  // The loudest frame is never below this floor, so the trimming stops there at the latest, and at
  // once in a silent recording.
  const float floor = Peak(recording) * kInaudible;
  while (Loudness(recording.back()) < floor) recording.pop_back();
  const std::size_t fade = std::min(Frames(kClosingFadeSeconds), recording.size());
  // Counts backwards, so the very last frame is multiplied by 0 and the effect ends without a
  // click.
  for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
    for (float& sample : recording.rbegin()[fromEnd]) sample *= Ramp(1.0 * fromEnd / fade);
  }
}

}  // namespace

Recording Synthesise(const Score& score) {
  if (score.notes.empty()) throw std::invalid_argument(score.name + " has no notes");
  Recording recording(Frames(score.length + kTailSeconds + score.reverbSeconds));
  Chance chance;
  for (const Note& note : score.notes) AddNote(note, recording, chance);
  AddReverb(recording, score.reverbLevel, score.reverbSeconds);
  score.loops ? WrapTail(recording, Frames(score.length)) : TrimTail(recording);

  // A peak of -20 decibels scales the loudest sample to 0.1.
  const double gain = std::pow(10, score.peakDecibels / 20) / Peak(recording);
  for (StereoFrame& frame : recording) {
    for (float& sample : frame) sample *= gain;
  }
  return recording;
}

}  // namespace roost
