/*
 * Checks that ErrorOutputToLog, while it lives, turns what is written to standard error into log
 * lines under a given name, and that its end gives the stream back.
 */
#include "platform/core/error_output_to_log.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/log.h"

namespace roost {
namespace {

TEST(ErrorOutputToLog, TakesALibrarysTalkOffTheTerminalAndIntoTheLog) {
  std::vector<std::string> logged;
  Log::SetListener([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
  testing::internal::CaptureStderr();
  {
    const ErrorOutputToLog quiet("sound");
    std::fprintf(stderr, "lib confmisc.c:767: cannot find card '0'\n\n");
    constexpr char kUnbuffered[] = "lib pcm.c:2666: Unknown PCM default";
    // This write goes round stdio straight to the descriptor, and has no newline, yet must still
    // become a line.
    EXPECT_EQ(write(STDERR_FILENO, kUnbuffered, sizeof kUnbuffered - 1), sizeof kUnbuffered - 1);
  }
  std::fprintf(stderr, "the game's own words\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "the game's own words\n");
  Log::SetListener(nullptr);
  EXPECT_THAT(logged, testing::ElementsAre("sound: lib confmisc.c:767: cannot find card '0'",
                                           "sound: lib pcm.c:2666: Unknown PCM default"));
}

}  // namespace
}  // namespace roost
