/*
 * Gives each sound name one shared entry with its length and a count of its unloads. `Load`
 * measures the file the first time and answers from a static map afterwards. Map nodes keep their
 * address as the map grows, so the bare pointers in the handles stay valid and two handles to one
 * name compare equal. Listing and parsing also go through `Load`.
 */
#include "platform/audio/sound_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <map>
#include <optional>

#include "platform/audio/sound_device.h"
#include "platform/core/content.h"
#include "platform/core/fault.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

constexpr std::string_view kFolder = "sounds/";
constexpr std::string_view kEnding = ".ogg";

std::string PathOf(std::string_view name) {
  return std::string(kFolder).append(name).append(kEnding);
}

std::optional<float> ReadLength(const std::string& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return std::nullopt;
  // The -1 asks for the length of the whole file, not of one logical stream within it.
  const double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  return static_cast<float>(seconds);
}

}  // namespace

struct SoundClip::Entry {
  std::string name;
  float length = 0;
  int timesUnloaded = 0;
};

SoundClip SoundClip::Load(std::string_view name) {
  static std::map<std::string, Entry, std::less<>> entries;
  if (const auto found = entries.find(name); found != entries.end()) {
    return SoundClip(found->second);
  }
  const std::optional<float> length = ReadLength(Content::Locate(PathOf(name)));
  if (!length) {
    // Nothing is stored on this path, so the next `Load` of the name tries the file again.
    Fault(PathOf(name) + ": the sound is missing or damaged");
    return {};
  }
  return SoundClip(entries[std::string(name)] = {std::string(name), *length});
}

std::vector<SoundClip> SoundClip::AllIn(std::string_view folder) {
  std::vector<SoundClip> clips;
  for (const std::string& path : Content::List(std::string(kFolder).append(folder), kEnding)) {
    // Leaves the bare name: "sounds/Music/a.ogg" has 18 characters, less 7 and 4 gives 7,
    // "Music/a".
    const std::size_t nameLength = path.size() - kFolder.size() - kEnding.size();
    if (const SoundClip clip = Load(path.substr(kFolder.size(), nameLength))) clips.push_back(clip);
  }
  return clips;
}

bool SoundClip::Exists(std::string_view name) { return Content::Exists(PathOf(name)); }

const std::string& SoundClip::Name() const {
  static const std::string kNone;
  return _entry ? _entry->name : kNone;
}

std::string SoundClip::File() const { return Content::Locate(PathOf(Name())); }

float SoundClip::Length() const { return _entry ? _entry->length : 0; }

void SoundClip::Unload() const {
  if (!_entry) return;
  // Sources compare this count with the one at their start, so they stop reporting that they play
  // without being told.
  ++_entry->timesUnloaded;
  SoundDevice::Unload(*this);
}

int SoundClip::TimesUnloaded() const { return _entry ? _entry->timesUnloaded : 0; }

bool ParseValue(std::string_view text, SoundClip& value) {
  // Tested first, so an unknown name is refused without a fault and leaves `value` as it was.
  if (!SoundClip::Exists(Trim(text))) return false;
  value = SoundClip::Load(Trim(text));
  return true;
}

}  // namespace roost
