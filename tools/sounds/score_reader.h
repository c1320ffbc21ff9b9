#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sounds/score.h"

namespace roost {

/// Reads the notation that docs/sound.md describes. It owns the instruments that its scores use.
class ScoreReader {
 public:
  /// Adds a content file's instruments, phrases and scores. Throws `ContentError`.
  void Read(const std::string& path);

  const std::vector<Score>& Scores() const { return _scores; }

 private:
  using Line = std::span<const std::string_view>;

  /// The voice that is being written.
  struct Track {
    const Instrument* instrument = nullptr;
    double step = 0;
    double gain = 1;
    double pan = 0;
    double transpose = 0;
    double strum = 0;
    double time = 0;
    /// How many of the score's last notes a "-" lengthens.
    std::size_t held = 0;
  };

  void ReadLine(Line line);
  void ReadInstrument(std::string_view name, Line settings);
  void BeginScore(std::string_view name, Line settings);
  void BeginTrack(std::string_view instrument, Line settings);
  void ReadStep(std::string_view word);
  void ReadChord(std::string_view word);
  void CheckBarLine() const;

  std::map<std::string, Instrument, std::less<>> _instruments;
  std::map<std::string, std::vector<std::string>, std::less<>> _phrases;
  std::vector<Score> _scores;
  double _beatSeconds = 1;
  double _beatsInBar = 4;
  Track _track;
};

}  // namespace roost
