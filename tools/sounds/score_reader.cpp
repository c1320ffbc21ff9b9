/*
 * Turns lines of notation into instruments, phrases and scores. The first word of a line picks
 * what it declares, and a line without a keyword holds steps for the current track. A track works
 * as a cursor: a step adds or lengthens notes in the latest score, or rests, and moves the cursor
 * on. Instruments and phrases therefore have to be read before the tracks and steps that name
 * them. The helpers report bad input as `std::invalid_argument`, to which the reading loop adds
 * the path and the line number.
 */
#include "sounds/score_reader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/content.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

constexpr double kAccentGain = 1.4;
constexpr double kSoftGain = 0.55;

[[noreturn]] void Reject(std::string_view what, std::string_view word) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(word) + "\"");
}

/// A decimal or a fraction.
double Number(std::string_view text) {
  const auto parts = Split(text, '/');
  double value = 0;
  double divisor = 1;
  // Without a slash the divisor stays 1; "3/2" gives 1.5.
  if (!ParseValue(parts[0], value) || (parts.size() > 1 && !ParseValue(parts[1], divisor)) ||
      divisor == 0) {
    Reject("bad number", text);
  }
  return value / divisor;
}

/// "C4", "F#5" or "Bb2", in semitones from A4.
double Pitch(std::string_view text) {
  // A letter's index is its semitone above C, with blanks in place of the black keys. "F#5" gives
  // 5 + 1 - 9 + 12 = 9 semitones above A4, and "C4" gives -9.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  const std::size_t key = text.size() < 2 ? std::string_view::npos : kKeyboard.find(text[0]);
  if (key == std::string_view::npos) Reject("bad note", text);
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  const double octave = Number(text.substr(accidental == 0 ? 1 : 2));
  return static_cast<double>(key) + accidental - kKeyboard.find('A') + 12 * (octave - 4);
}

/// "ratio:level:decay", and ":sharpness" for noise.
Overtone ReadOvertone(std::string_view word) {
  const auto parts = Split(word, ':');
  if (parts.size() < 3 || parts.size() > 4) Reject("bad overtone", word);
  return {Number(parts[0]), Number(parts[1]), Number(parts[2]),
          parts.size() == 4 ? Number(parts[3]) : 0};
}

/// Stores "name=number" in the field of that name.
void ReadSetting(std::string_view word, const std::map<std::string_view, double*>& fields) {
  const auto parts = Split(word, '=');
  if (parts.size() != 2 || !fields.contains(parts[0])) Reject("unknown setting", word);
  *fields.at(parts[0]) = Number(parts[1]);
}

}  // namespace

void ScoreReader::Read(const std::string& path) {
  const std::string text = Content::Read(path);
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      ReadLine(words);
    } catch (const std::invalid_argument& error) {
      throw ContentError(path, lineNumber, error.what());
    }
  }
}

void ScoreReader::ReadLine(Line line) {
  // A lone word is always read as a step, so `line[1]` exists wherever a keyword has matched.
  const std::string_view keyword = line.size() > 1 ? line[0] : "";
  if (keyword == "instrument") {
    ReadInstrument(line[1], line.subspan(2));
  } else if (keyword == "phrase") {
    // Stored as strings, because the words only view text that is gone once `Read` returns. A
    // later phrase of the same name replaces the earlier one.
    _phrases[std::string(line[1])] = {line.begin() + 2, line.end()};
  } else if (keyword == "sound" || keyword == "loop") {
    // A name may hold blanks: it runs up to the first setting.
    const auto settings = std::find_if(line.begin() + 2, line.end(), [](std::string_view word) {
      return word.find('=') != std::string_view::npos;
    });
    // The search begins after the name's first word, so `settings[-1]` is at the least `line[1]`.
    // Joining the start of one word to the end of another relies on both being views into the same
    // line, and keeps the blanks between them.
    BeginScore({line[1].begin(), settings[-1].end()}, {settings, line.end()});
    _scores.back().loops = keyword == "loop";
  } else if (keyword == "track") {
    // Steps may follow the settings on the same line, after a ":" that stands as a word of its
    // own. Without one, every word is a setting.
    const auto colon = std::find(line.begin() + 2, line.end(), ":");
    BeginTrack(line[1], {line.begin() + 2, colon});
    if (colon != line.end()) std::for_each(colon + 1, line.end(), [&](auto w) { ReadStep(w); });
  } else {
    for (std::string_view word : line) ReadStep(word);
  }
}

void ScoreReader::ReadInstrument(std::string_view name, Line settings) {
  // A name that is read again adds its overtones to those already there and overwrites only the
  // settings it gives. Notes and tracks keep pointers to these instruments, which hold because a
  // map does not move its elements.
  Instrument& instrument = _instruments[std::string(name)];
  for (std::string_view word : settings) {
    if (word.find(':') != std::string_view::npos) {
      instrument.overtones.push_back(ReadOvertone(word));
      continue;
    }
    ReadSetting(word, {{"attack", &instrument.attack},
                       {"release", &instrument.release},
                       {"vibrato", &instrument.vibratoDepth},
                       {"rate", &instrument.vibratoRate},
                       {"loose", &instrument.looseness}});
  }
}

void ScoreReader::BeginScore(std::string_view name, Line settings) {
  Score& score = _scores.emplace_back(Score{.name = std::string(name)});
  double tempo = 60;
  _beatsInBar = 4;
  for (std::string_view word : settings) {
    ReadSetting(word, {{"tempo", &tempo},
                       {"bar", &_beatsInBar},
                       {"peak", &score.peakDecibels},
                       {"reverb", &score.reverbLevel},
                       {"room", &score.reverbSeconds}});
  }
  if (tempo <= 0) Reject("bad tempo in", name);
  _beatSeconds = 60 / tempo;
  // Forgets the previous score's track, so that steps are rejected until this score has a track of
  // its own.
  _track = {};
}

void ScoreReader::BeginTrack(std::string_view instrument, Line settings) {
  const auto found = _instruments.find(instrument);
  if (found == _instruments.end()) Reject("unknown instrument", instrument);
  if (_scores.empty()) Reject("no sound for the track", instrument);
  _track = {.instrument = &found->second};
  // In beats, as is `at`; both become seconds below. At a tempo of 120, a step of 1/2 lasts 0.25
  // seconds.
  double step = 1;
  double at = 0;
  double decibels = 0;
  for (std::string_view word : settings) {
    ReadSetting(word, {{"step", &step},
                       {"at", &at},
                       {"gain", &decibels},
                       {"pan", &_track.pan},
                       {"transpose", &_track.transpose},
                       {"strum", &_track.strum}});
  }
  _track.step = step * _beatSeconds;
  _track.time = at * _beatSeconds;
  // -20 decibels give a factor of 0.1.
  _track.gain = std::pow(10, decibels / 20);
}

void ScoreReader::ReadStep(std::string_view word) {
  if (!_track.instrument) Reject("no track for", word);
  if (word == "|") return CheckBarLine();
  // Comes before the check for "@", so that "@riff*2" plays a whole phrase twice. The repeated
  // word passes through `ReadStep` again and may be anything that is a step.
  if (const auto parts = Split(word, '*'); parts.size() == 2) {
    for (double left = Number(parts[1]); left > 0; --left) ReadStep(parts[0]);
    return;
  }
  if (word.starts_with('@')) {
    const auto phrase = _phrases.find(word.substr(1));
    if (phrase == _phrases.end()) Reject("unknown phrase", word);
    for (const std::string& each : phrase->second) ReadStep(each);
    return;
  }

  Score& score = _scores.back();
  if (word == ".") {
    // With nothing held, a "-" after a rest only prolongs the silence.
    _track.held = 0;
  } else if (word == "-") {
    // Lengthens all the notes of the last chord, so "C4 - -" sounds for three steps.
    for (Note& note : std::span(score.notes).last(_track.held)) note.length += _track.step;
  } else {
    ReadChord(word);
  }
  _track.time += _track.step;
  // The furthest track sets the length, and its closing rests count, which matters for a loop.
  score.length = std::max(score.length, _track.time);
}

// "C4+E4>G4!" makes two accented notes, the second of which slides from E4 to G4. The mark at the
// end applies to the whole chord.
void ScoreReader::ReadChord(std::string_view word) {
  const double touch = word.ends_with('!') ? kAccentGain : word.ends_with('?') ? kSoftGain : 1;
  if (touch != 1) word.remove_suffix(1);
  _track.held = 0;
  for (std::string_view slide : Split(word, '+')) {
    Note note{.instrument = _track.instrument,
              .start = _track.time + _track.strum * _track.held++,
              .length = _track.step,
              .gain = _track.gain * touch,
              .pan = _track.pan};
    for (auto name : Split(slide, '>')) note.pitches.push_back(Pitch(name) + _track.transpose);
    _scores.back().notes.push_back(std::move(note));
  }
}

void ScoreReader::CheckBarLine() const {
  constexpr double kTolerance = 1e-6;
  // At half a second to the beat and four beats to the bar, a time of 3 seconds is 1.5 bars, so
  // the error names bar 2. The tolerance is for steps such as 1/3, whose sums are not exact.
  const double bars = _track.time / _beatSeconds / _beatsInBar;
  if (std::abs(bars - std::round(bars)) > kTolerance) {
    Reject("a bar line falls inside bar", std::to_string(static_cast<int>(bars) + 1));
  }
}

}  // namespace roost
