#include "platform/core/frame_workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace roost {
namespace {

/// How many times each index was given, and whether any slice was larger than asked.
struct Tally {
  explicit Tally(std::size_t count) : seen(count) {}

  void Take(std::size_t begin, std::size_t end, std::size_t grain) {
    if (begin >= end || end > seen.size() || end - begin > grain) ++wrongSlices;
    for (std::size_t i = begin; i < end && i < seen.size(); ++i) ++seen[i];
  }
  bool EachOnce() const {
    for (const std::atomic<int>& it : seen) {
      if (it != 1) return false;
    }
    return wrongSlices == 0;
  }

  std::vector<std::atomic<int>> seen;
  std::atomic<int> wrongSlices = 0;
};

TEST(FrameWorkers, GiveEveryIndexOnceInSlicesOfTheGrainAndReturnWhenAllAreDone) {
  FrameWorkers::Rouse();
  for (const std::size_t count : {0, 1, 63, 64, 65, 1000, 4099}) {
    for (const std::size_t grain : {1, 7, 64}) {
      Tally tally(count);
      FrameWorkers::ForEach(
          count, grain, [&](std::size_t begin, std::size_t end) { tally.Take(begin, end, grain); });
      EXPECT_TRUE(tally.EachOnce()) << count << " in slices of " << grain;
    }
  }
  // Workers that were sent to rest, and have fallen asleep, are woken for the next frame's loops;
  // a loop that nobody roused them for runs alone, all the same.
  FrameWorkers::Rest();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  for (const bool roused : {false, true}) {
    if (roused) FrameWorkers::Rouse();
    Tally later(500);
    FrameWorkers::ForEach(500, 10,
                          [&](std::size_t begin, std::size_t end) { later.Take(begin, end, 10); });
    EXPECT_TRUE(later.EachOnce()) << (roused ? "roused" : "alone");
  }
  FrameWorkers::Rest();
}

TEST(FrameWorkers, RunALoopInsideALoopWhereItIs) {
  FrameWorkers::Rouse();
  std::atomic<int> inner = 0;
  Tally outer(16);
  FrameWorkers::ForEach(16, 1, [&](std::size_t begin, std::size_t end) {
    outer.Take(begin, end, 1);
    FrameWorkers::ForEach(
        100, 10, [&](std::size_t from, std::size_t to) { inner += static_cast<int>(to - from); });
  });
  EXPECT_TRUE(outer.EachOnce());
  EXPECT_EQ(inner, 1600);
  FrameWorkers::Rest();
}

}  // namespace
}  // namespace roost
