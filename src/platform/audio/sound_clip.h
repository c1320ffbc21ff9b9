#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace roost {

/// A cheap handle to a sound, named by its path under content/sounds/ without the ending. The sound
/// is decoded when first heard; those under "Music/" are streamed instead.
class SoundClip {
 public:
  /// No clip: it tests false, and playing it does nothing.
  SoundClip() = default;

  /// A missing or damaged file is a fault and gives no clip.
  static SoundClip Load(std::string_view name);
  static std::vector<SoundClip> AllIn(std::string_view folder);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return _entry != nullptr; }
  auto operator<=>(const SoundClip&) const = default;

  const std::string& Name() const;
  /// Where it lies on disk.
  std::string File() const;
  /// In seconds.
  float Length() const;

  /// Frees the decoded sound, which stops it wherever it plays. It can be played again.
  void Unload() const;

 private:
  friend class AudioSource;
  struct Entry;

  explicit SoundClip(Entry& entry) : _entry(&entry) {}
  int TimesUnloaded() const;

  Entry* _entry = nullptr;
};

/// Accepts only a sound that exists.
bool ParseValue(std::string_view text, SoundClip& value);

}  // namespace roost
