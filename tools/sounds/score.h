#pragma once

#include <string>
#include <vector>

namespace roost {

/// One component of a tone: a sine, or with a `sharpness` a band of noise.
struct Overtone {
  /// Its frequency as a multiple of the note's.
  double ratio = 1;
  double level = 1;
  /// The seconds in which it fades to about a third; 0 for one that holds.
  double decay = 0;
  double sharpness = 0;
};

/// How a note sounds. Times are in seconds.
struct Instrument {
  std::vector<Overtone> overtones;
  double attack = 0.003;
  /// The fade once the note's written length is over.
  double release = 0.1;
  /// In semitones and in hertz.
  double vibratoDepth = 0;
  double vibratoRate = 0;
  /// How far a player's timing and touch stray from the page, from 0 to 1.
  double looseness = 0;
};

struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double length = 0;
  /// In semitones from the A of 440 Hz. The note slides through them over its length.
  std::vector<double> pitches;
  double gain = 1;
  /// From -1, left, to 1.
  double pan = 0;
};

/// Everything that is needed to render one sound file.
struct Score {
  std::string name;
  std::vector<Note> notes;
  /// The written length in seconds, which is also the length of a loop.
  double length = 0;
  bool loops = false;
  double peakDecibels = -3;
  double reverbLevel = 0.12;
  double reverbSeconds = 0.8;
};

}  // namespace roost
