#include "platform/storage/write_ahead_log.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

namespace roost::WriteAheadLog {
namespace {

using Bytes = std::span<const unsigned char>;

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
/// The lowest bit tells whether the checksums read the data as big-endian words.
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

std::uint32_t BigEndian(Bytes bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

std::uint32_t LittleEndian(Bytes bytes, std::size_t at) {
  return std::uint32_t{bytes[at + 3]} << 24 | std::uint32_t{bytes[at + 2]} << 16 |
         std::uint32_t{bytes[at + 1]} << 8 | bytes[at];
}

struct Checksum {
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  bool operator==(const Checksum&) const = default;
};

/// The running checksum, which SQLite carries from the header through every frame.
Checksum Continue(Checksum sum, Bytes bytes, bool isBigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum.first += (isBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + sum.second;
    sum.second +=
        (isBigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + sum.first;
  }
  return sum;
}

Checksum StoredAt(Bytes bytes, std::size_t at) {
  return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
}

class LogFile {
 public:
  explicit LogFile(Bytes bytes) : _bytes(bytes) {}

  /// A log whose header is damaged is ignored as a whole.
  bool HasSoundHeader() const {
    const std::uint32_t magic = BigEndian(_bytes, 0);
    const std::uint32_t page = PageBytes();
    return (magic & ~1u) == kMagic && BigEndian(_bytes, 4) == kVersion && page >= kSmallestPage &&
           page <= kLargestPage && (page & (page - 1)) == 0 &&
           Continue({}, _bytes.first(24), IsBigEndian()) == StoredAt(_bytes, 24);
  }

  std::size_t FrameCount() const { return (_bytes.size() - kHeaderBytes) / FrameBytes(); }

  /// Whether frame `index` follows on from the running checksum `before` and belongs to this log.
  bool Follows(std::size_t index, Checksum before) const {
    const Bytes frame = Frame(index);
    if (BigEndian(frame, 0) == 0 || BigEndian(frame, 8) != BigEndian(_bytes, 16) ||
        BigEndian(frame, 12) != BigEndian(_bytes, 20)) {
      return false;
    }
    const Checksum sum = Continue(Continue(before, frame.first(8), IsBigEndian()),
                                  frame.subspan(kFrameHeaderBytes), IsBigEndian());
    return sum == StoredAt(frame, 16);
  }

  /// The running checksum before frame `index`, as written.
  Checksum Before(std::size_t index) const {
    return index == 0 ? StoredAt(_bytes, 24) : StoredAt(Frame(index - 1), 16);
  }

  /// A commit's last frame records the size of the database after it.
  bool EndsCommit(std::size_t index) const { return BigEndian(Frame(index), 4) != 0; }

 private:
  std::uint32_t PageBytes() const { return BigEndian(_bytes, 8); }
  std::size_t FrameBytes() const { return kFrameHeaderBytes + PageBytes(); }
  bool IsBigEndian() const { return (BigEndian(_bytes, 0) & 1) != 0; }
  Bytes Frame(std::size_t index) const {
    return _bytes.subspan(kHeaderBytes + index * FrameBytes(), FrameBytes());
  }

  Bytes _bytes;
};

}  // namespace

bool DropsCommits(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  if (bytes.size() <= kHeaderBytes) return false;
  const LogFile log(bytes);
  if (!log.HasSoundHeader()) return true;

  // Recovery stops at the first frame that does not follow on from the one before it.
  std::size_t stop = 0;
  for (Checksum sum = log.Before(0); stop < log.FrameCount() && log.Follows(stop, sum); ++stop) {
    sum = log.Before(stop + 1);
  }
  // Beyond it, a commit written on top of its predecessor was lost to damage. Frames left over from
  // a transaction that was rolled back were overwritten in part, and do not follow on.
  for (std::size_t index = stop + 1; index < log.FrameCount(); ++index) {
    if (log.EndsCommit(index) && log.Follows(index, log.Before(index))) return true;
  }
  return false;
}

}  // namespace roost::WriteAheadLog
