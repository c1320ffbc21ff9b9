// roost-sounds [PREFIX] renders the scores in content/sounds/scores/ to the game's sound files: all
// of them, or those whose name begins with PREFIX.

#include <cstdio>
#include <stdexcept>

#include "platform/core/content.h"
#include "sounds/ogg_writer.h"
#include "sounds/score_reader.h"
#include "sounds/synthesiser.h"

namespace roost {
namespace {

void RenderScores(std::string_view prefix) {
  ScoreReader reader;
  reader.Read("sounds/scores/instruments.txt");
  for (const std::string& path : Content::List("sounds/scores", ".score")) reader.Read(path);

  bool renderedAny = false;
  for (const Score& score : reader.Scores()) {
    if (!score.name.starts_with(prefix)) continue;
    const Recording recording = Synthesise(score);
    WriteOgg(recording, Content::Locate("sounds/" + score.name + ".ogg"));
    std::printf("%6.2f s  %s\n", 1.0 * recording.size() / kSampleRate, score.name.c_str());
    renderedAny = true;
  }
  if (!renderedAny) throw std::runtime_error("No sound's name begins with " + std::string(prefix));
}

}  // namespace
}  // namespace roost

int main(int argc, char** argv) {
  try {
    roost::RenderScores(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
