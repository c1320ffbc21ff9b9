// The whole game under long play and under abuse.

#include <gmock/gmock.h>

#include <climits>
#include <fstream>

#include "data/player/player_data.h"
#include "drive/auto_player.h"
#include "framework/game_types.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/stage.h"
#include "support/damage.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

constexpr int kHour = 3600;

TEST(SlowEndurance, ANewPlayerReachesLevel60AcrossSeveralMidnights) {
  const TempFolder data;
  Driver game({.data = data.Path()});
  AutoPlayer player(game);
  for (int level = 10; level <= 60; level += 10) {
    player.PlayTo(level);
    ASSERT_TRUE(Play(game, Format("clock {0}", 20 * kHour)));
  }
  EXPECT_EQ(PlayerData::HighestLevel.Get(), 60);
}

class SlowMonkey : public testing::TestWithParam<int> {};

TEST_P(SlowMonkey, FindsNoFaultAndNoDeadEnd) {
  const char* const services[] = {"ads", "store", "backend", "analytics", "remote"};
  const char* const answers[] = {"ok", "ok", "fail", "slow"};
  Driver game({.seed = GetParam()});
  ASSERT_TRUE(Play(game, Format("pref highest_level {0}\n until loaded", GetParam())));
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(
        Play(game, Format("service {0} {1}\n clock {2}\n network {3}\n monkey 15\n"
                          "network on\n monkey 85",
                          Random::Pick(services), Random::Pick(answers),
                          Random::Range(-30 * kHour, 60 * kHour), round % 4 ? "on" : "off")))
        << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, SlowMonkey, testing::Values(1, 12, 45, 200));

/// On record as owed, or waiting for the home screen's pay-out, which credits what has no debt.
int Owed(REWARDGAINTYPE type) {
  int total = 0;
  const Json ledger = Json::Parse(Prefs::GetString("owed_rewards", "{}"));
  for (const Json& entry : ledger["entries"].Items()) {
    if (entry["type"].AsInt(-1) == static_cast<int>(type)) total += entry["value"].AsInt();
  }
  const Json queue = Json::Parse(Prefs::GetString("reward_queue", "{}"));
  for (const Json& entry : queue["rewards"].Items()) {
    // One with a debt is counted in the ledger.
    const bool hasDebt = entry["debt"].AsInt() != 0;
    if (!hasDebt && entry["type"].AsInt(-1) == static_cast<int>(type))
      total += entry["value"].AsInt();
  }
  return total;
}

/// What the player has, counting what they are owed.
std::string Possessions() {
  return Format(
      "level {0}, {1} coins, {2} tickets, {3} hints, {4} undos, {5} branches",
      PlayerData::HighestLevel.Get(), PlayerData::TotalCoin.Get() + Owed(REWARDGAINTYPE::Coins),
      PlayerData::AdTicket.Get() + Owed(REWARDGAINTYPE::AdTicket), PlayerData::HintNumber.Get(),
      PlayerData::RedoNumber.Get(), PlayerData::BranchNumber.Get());
}

/// Kills the run in the middle of a frame, having noted in `file` what the frame before it left.
Steps KillAfter(int frames, std::string file) {
  std::string before;
  const std::int64_t last = Time::Frame() + frames;
  Engine::OnFrameStart().Subscribe([&] {
    if (Time::Frame() == last) before = Possessions();
  });
  co_await Until([last] { return Time::Frame() == last; });
  std::ofstream(file) << before;
  KillRun();
}

TEST(SlowEndurance, FiftyKillsLoseNothingButTheFrameInFlight) {
  const TempFolder data;
  const std::string note = data.File("possessions.txt");
  int damagedLogs = 0;
  for (int run = 0; run < 50; ++run) {
    // Now and then the disk damages what the kill left in the write-ahead log. Then the frames
    // after the damage are lost, but kept aside, and the game plays on from what came before.
    const bool isDamaged = run % 10 == 9 && DamageFirstLogFrame(data.File("prefs.db-wal"));
    ASSERT_TRUE(InOwnRun([&] {
      Driver game({.data = data.Path(), .seed = run});
      if (std::string noted; !isDamaged && std::getline(std::ifstream(note), noted)) {
        EXPECT_EQ(Possessions(), noted);
      }
      ASSERT_TRUE(Play(game, "until loaded"));
      Node::Create("killer", &Stage::Persistent())
          .Add<Component>()
          .Run(KillAfter(Random::Range(1, 3000), note));
      // Every third run wanders through the shop and the offers instead of playing.
      if (run % 3 == 2) ASSERT_TRUE(Play(game, "monkey 100000"));
      AutoPlayer(game).PlayTo(INT_MAX);
    })) << "run "
        << run;
    if (isDamaged) {
      EXPECT_TRUE(
          std::filesystem::exists(data.File(Format("prefs.db.damaged-{0}-wal", ++damagedLogs))))
          << "run " << run;
    }
  }
}

/// A value of the wrong kind for every key: one of the texts for a number, a number for a text.
class SlowDamagedKey : public testing::TestWithParam<const char*> {};

TEST_P(SlowDamagedKey, StillLeadsToAPlayableBoard) {
  const TempFolder data;
  const std::string keyList = data.File("keys.txt");
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.File("good")});
    ASSERT_TRUE(Play(game, "pref highest_level 19"));
    AutoPlayer(game).PlayTo(21);
    std::ofstream file(keyList);
    for (const std::string& key : Prefs::Keys()) file << key << '\n';
  }));

  std::ifstream keys(keyList);
  for (std::string key; std::getline(keys, key);) {
    std::filesystem::remove_all(data.File("bad"));
    std::filesystem::copy(data.File("good"), data.File("bad"));
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = data.File("bad")});
      ASSERT_TRUE(Play(game, Format("pref \"{0}\" \"{1}\"", key, GetParam())));
      AutoPlayer(game).PlayTo(1);
    })) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(SetTo, SlowDamagedKey,
                         testing::Values("}{ nonsense", "", "[1.5]", "-1", "2147483647"));

}  // namespace
}  // namespace roost
