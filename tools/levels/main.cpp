// Regenerates the level tables, their proofs and the plot of the curve. See docs/levels.md.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "levels/curve_plot.h"
#include "levels/table_text.h"
#include "platform/core/content.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

constexpr int kMainLevels = 5000;
constexpr int kChallengeLevels = 200;
constexpr int kBarLength = 40;

// The path is taken from the parent of the content root. Throws when the file cannot be written.
void Write(const std::string& pathInProject, const std::string& text) {
  const auto path = std::filesystem::path(Content::Root()) / ".." / pathInProject;
  std::filesystem::create_directories(path.parent_path());
  // The flush brings a failed write to light while the stream can still be tested. The destructor
  // would drop the error.
  if (!(std::ofstream(path) << text << std::flush)) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

std::vector<ProvedLevel> Regenerate(TableKind table, const std::string& name, int count,
                                    int threads) {
  std::mutex mutex;
  int done = 0;
  const auto rows = GenerateTable(table, count, threads, [&] {
    // Several workers call this at once, so the lock guards both the count and the line on the
    // screen.
    const std::lock_guard lock(mutex);
    // Multiplied before dividing: 50 rows of 200 give 50 * 40 / 200 = 10 marks.
    const std::string bar(++done * kBarLength / count, '#');
    std::fprintf(stderr, "\r%-16s [%-*s] %d/%d", name.c_str(), kBarLength, bar.c_str(), done,
                 count);
  });
  std::fputc('\n', stderr);
  // Both texts come from the same rows in the same order, so the nth proof belongs to the nth row.
  Write("content/tables/" + name + ".json", TableText(rows));
  Write("tools/levels/proofs/" + name + ".txt", ProofsText(rows));
  return rows;
}

}  // namespace
}  // namespace roost

int main(int argc, char** argv) try {
  using namespace roost;
  // hardware_concurrency may return 0, but GenerateTable needs at least one worker to fill its
  // rows.
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  if (argc > 2 || (argc == 2 && (!ParseValue(argv[1], threads) || threads < 1))) {
    throw std::runtime_error("Usage: roost-levels [THREADS]");
  }
  // The argument is evaluated first, so the table and its proofs are written before the plot.
  Write("docs/level_curve.svg",
        CurvePlot(Regenerate(TableKind::Main, "levels", kMainLevels, threads)));
  Regenerate(TableKind::Challenge, "challenge_levels", kChallengeLevels, threads);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
