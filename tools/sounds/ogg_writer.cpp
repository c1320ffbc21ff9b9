/*
 * Encodes a stereo recording as Ogg Vorbis and streams it to a file in portions. Setting up the
 * encoder already writes the stream's headers; after that, frames pass through the analysis into
 * packets, and packets into pages that go to the file. An empty portion has to come last, because
 * it is what marks the end of the stream and releases the samples still held back.
 */
#include "sounds/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <stdexcept>

namespace roost {
namespace {

constexpr float kQuality = 0.4f;
constexpr std::size_t kFramesAtOnce = 4096;
/// Fixed, so that an unchanged score gives an unchanged file.
constexpr int kStreamSerial = 1;

class Encoder {
 public:
  explicit Encoder(std::ostream& file) : _file(file) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, 2, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("The Vorbis encoder refuses its settings");
    }
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    ogg_stream_init(&_stream, kStreamSerial);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    vorbis_comment_clear(&comment);
    // A flush closes the page even when it is not full, since Vorbis audio has to begin on a fresh
    // page after the headers.
    WritePages(ogg_stream_flush);
  }

  // Clears in the reverse order of the setup, as the block refers to the state and the state to
  // the info.
  ~Encoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  /// No frames end the stream.
  void Encode(std::span<const StereoFrame> frames) {
    const int count = static_cast<int>(frames.size());
    float** sides = vorbis_analysis_buffer(&_state, count);
    for (int frame = 0; frame < count; ++frame) {
      for (int side : {0, 1}) sides[side][frame] = frames[frame][side];
    }
    vorbis_analysis_wrote(&_state, count);

    // The analysis waits for enough samples to fill a block, so one call may give no packet or
    // several.
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&_block, &packet);
      ogg_stream_packetin(&_stream, &packet);
      WritePages(ogg_stream_pageout);
    }
  }

 private:
  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&_stream, &page) != 0;) {
      _file.write(reinterpret_cast<const char*>(page.header), page.header_len);
      _file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  std::ostream& _file;
  vorbis_info _info;
  vorbis_dsp_state _state;
  vorbis_block _block;
  ogg_stream_state _stream;
};

}  // namespace

void WriteOgg(const Recording& recording, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  Encoder encoder(file);
  for (std::span left(recording); !left.empty();) {
    // 10000 frames go in as 4096, 4096 and 1808.
    const std::size_t count = std::min(left.size(), kFramesAtOnce);
    encoder.Encode(left.first(count));
    left = left.subspan(count);
  }
  encoder.Encode({});
  // A stream keeps its failed state, so this one check also catches a file that did not open and
  // any earlier write that failed.
  if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace roost
