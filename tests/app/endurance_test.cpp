// The whole game under long play and under abuse.

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "data/player/player_data.h"
#include "drive/auto_player.h"
#include "framework/game_types.h"
#include "framework/popups/popup_manager.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/stage.h"
#include "support/damage.h"
#include "support/open_events.h"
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

TEST_P(SlowMonkey, FindsNoFaultAndNoDeadEndWithEveryEventOpen) {
  const char* const services[] = {"ads", "store", "backend", "analytics", "remote"};
  const char* const answers[] = {"ok", "ok", "fail", "slow"};
  Driver game({.seed = GetParam(), .now = kSeasonNow});
  OpenEverything(GetParam());
  ASSERT_TRUE(Play(game, "until loaded"));
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(
        Play(game, Format("service {0} {1}\n clock {2}\n network {3}\n monkey 15\n"
                          "network on\n monkey 85",
                          Random::Pick(services), Random::Pick(answers),
                          Random::Range(-30 * kHour, 60 * kHour), round % 4 ? "on" : "off")))
        << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, SlowMonkey, testing::Values(1, 12, 21, 45, 100, 200, 3000),
                         [](const auto& each) { return Format("Level{0}", each.param); });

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

/// Uses, at level 100, each feature that leaves something in the save, so that the sweep below
/// finds their keys.
void UseEveryFeature(Driver& game) {
  const std::string uses[] = {
      "open PopupLuckyWheel\n until button PopupLuckyWheel.Spin\n press PopupLuckyWheel.Spin\n"
      " until button PopupLuckyWheel.Claim\n press PopupLuckyWheel.Claim",
      "open PopupDailyGift\n until button PopupDailyGift.OpenGift\n"
      " press PopupDailyGift.OpenGift 0\n wait 3.5",
      "open PopupWeeklyGifts\n until button RewardDay.UpdateCoin\n press RewardDay.UpdateCoin",
      // A return home makes one automatic offer, so these come by themselves only now and then.
      "open PopupCoinReward\n until button PopupCoinReward.Claim\n press PopupCoinReward.Claim",
      "open PopupCallToRate\n until button RateStar.OnClick\n press RateStar.OnClick 3\n"
      " until button PopupCallToRate.Rate\n press PopupCallToRate.Rate",
      "press ButtonHomeSystem.OnClickButton 3\n wait 2\n press PopupQuest.OnClickChangeTab 1",
      "press ButtonHomeSystem.OnClickButton 1\n wait 1.5\n press PopupProfile.GachaBirdSkin\n"
      " until button PopupGachaOpenBirdSkin.Claim\n press PopupGachaOpenBirdSkin.Claim",
      // Taps two cards and goes home: a monkey here may wander on into a level.
      "open PopupPairsOfCard\n press PopupPairsOfCard.OnClickPlay\n until screen BonusMode\n"
      " until button PopupPairsOfCardTut.Close\n press PopupPairsOfCardTut.Close\n wait 1\n"
      " card 0\n card 1\n wait 2\n press BonusModeController.GoHome",
      // Past the race's end, for its chest.
      Format("clock {0}\n wait 3\n open PopupClaimBirdRace\n"
             " until button PopupClaimBirdRace.OnOpenChest\n press PopupClaimBirdRace.OnOpenChest",
             6 * 24 * kHour),
  };
  for (const std::string& use : uses) {
    EXPECT_TRUE(Play(game, "until screen Home\n wait 3\n" + use + "\n wait 3")) << use;
    PopupManager::Instance().DiscardAll();
  }
  // And whatever else a wandering player reaches.
  EXPECT_TRUE(Play(game, "monkey 1500"));
}

/// A record of the same shape with every whole number, or every text, in it set to `leaf`.
Json WithEvery(const Json& value, const Json& leaf) {
  if (value.IsArray()) {
    Json copy = Json::Array{};
    for (const Json& item : value.Items()) copy.Add(WithEvery(item, leaf));
    return copy;
  }
  if (value.IsObject()) {
    Json copy = Json::Object{};
    for (const auto& [name, member] : value.Members()) copy.Set(name, WithEvery(member, leaf));
    return copy;
  }
  const bool isSameKind = leaf.IsInteger() ? value.IsInteger() : value.IsString();
  return isSameKind ? leaf : value;
}

/// Garbage of one kind, made from what the key holds.
struct Garbage {
  const char* name;
  /// Stores the garbage under `key`; false when this kind would store nothing new there.
  bool (*store)(const std::string& key);
  /// No record can be read from it.
  bool isUnreadable = false;
};

bool StoreText(const std::string& key, const std::string& text) {
  if (Prefs::Describe(key) == text && Prefs::GetString(key, "\x01") == text) return false;
  Prefs::SetString(key, text);
  return true;
}

bool StoreNumber(const std::string& key, int number) {
  // Two fallbacks tell a stored number from a missing one.
  if (Prefs::GetInt(key, 0) == number && Prefs::GetInt(key, 1) == number) return false;
  Prefs::SetInt(key, number);
  return true;
}

/// Only for a key that holds a JSON record or list.
bool StoreRecordWithEvery(const std::string& key, const Json& leaf) {
  const std::string text = Prefs::GetString(key);
  if (!text.starts_with('{') && !text.starts_with('[')) return false;
  return StoreText(key, WithEvery(Json::Parse(text), leaf).ToString());
}

const Garbage kGarbage[] = {
    {"Empty", [](const std::string& key) { return StoreText(key, ""); }, true},
    {"NotJson", [](const std::string& key) { return StoreText(key, "}{ nonsense"); }, true},
    {"JsonOfTheWrongType", [](const std::string& key) { return StoreText(key, "[1.5]"); }, true},
    {"AHugeNumber", [](const std::string& key) { return StoreNumber(key, INT_MAX); }, true},
    {"ANegativeNumber", [](const std::string& key) { return StoreNumber(key, -1); }, true},
    {"AVeryLongText",
     [](const std::string& key) { return StoreText(key, std::string(100000, 'x')); }, true},
    {"ARecordOfHugeNumbers",
     [](const std::string& key) { return StoreRecordWithEvery(key, Json(INT_MAX)); }},
    {"ARecordOfNegativeNumbers",
     [](const std::string& key) { return StoreRecordWithEvery(key, Json(-1)); }},
    {"ARecordOfGarbledTexts",
     [](const std::string& key) { return StoreRecordWithEvery(key, Json("}{ 13/13/-1")); }},
};

/// A look at each feature that keeps a record, closed as a player would close it.
const char* const kFeatureLooks[] = {
    "press ButtonHomeSystem.OnClickButton 3\n wait 1.5\n press ButtonHomeSystem.OnClickButton 1",
    "wait 1.5\n press ButtonHomeSystem.OnClickButton 2",
    "open PopupLuckyWheel\n until button PopupLuckyWheel.Close\n press PopupLuckyWheel.Close",
    "open PopupDailyGift\n until button PopupDailyGift.OnClickClose\n"
    " press PopupDailyGift.OnClickClose",
    "open PopupWeeklyGifts\n until button PopupWeeklyGifts.ClosePopup\n"
    " press PopupWeeklyGifts.ClosePopup",
    "open PopupBullSeye\n until button PopupBullSeye.Close\n press PopupBullSeye.Close",
};

/// Each kind of garbage sweeps the keys in a few shards, so that no one test runs for long.
constexpr int kKeyShards = 5;

struct GarbageShard {
  const Garbage* garbage;
  int shard;
};

void PrintTo(const GarbageShard& each, std::ostream* out) {
  *out << each.garbage->name << each.shard;
}

std::vector<GarbageShard> GarbageShards() {
  std::vector<GarbageShard> shards;
  for (const Garbage& garbage : kGarbage) {
    for (int shard = 0; shard < kKeyShards; ++shard) shards.push_back({&garbage, shard});
  }
  return shards;
}

/// Every stored key of a level-100 save with every feature used, in turn set to garbage of one
/// kind. The keys come from the save itself, so a new one is covered once a feature stores it.
class SlowGarbageKey : public testing::TestWithParam<GarbageShard> {};

TEST_P(SlowGarbageKey, StillLeadsToAPlayableBoardAndWhatItReplacesIsLogged) {
  const TempFolder data;
  const std::string keyList = data.File("keys.txt");
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.File("good"), .now = kSeasonNow});
    OpenEverything(100);
    UseEveryFeature(game);
    std::ofstream file(keyList);
    for (const std::string& key : Prefs::Keys()) file << key << '\n';
  }));

  std::vector<std::string> keys;
  std::ifstream list(keyList);
  for (std::string key; std::getline(list, key);) keys.push_back(key);
  EXPECT_GT(keys.size(), 100U) << "the save lacks the features' keys";
  const Garbage& kind = *GetParam().garbage;
  for (std::size_t index = GetParam().shard; index < keys.size(); index += kKeyShards) {
    const std::string& key = keys[index];
    std::filesystem::remove_all(data.File("bad"));
    std::filesystem::copy(data.File("good"), data.File("bad"));
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = data.File("bad"), .now = kSeasonNow});
      const std::string before = Prefs::Describe(key);
      if (!kind.store(key)) return;
      const std::string garbage = Prefs::Describe(key);
      std::vector<std::string> logged;
      Log::SetListener([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
      // The features' own screens read what the start leaves alone. A look that a lesson covers
      // is skipped, and so are all when the start leads to a first level: a lesson or a new
      // player is what such garbage brings back.
      if (Play(game, "until screen Home\n wait 1")) {
        for (const char* look : kFeatureLooks) Play(game, Format("{0}\n wait 0.5", look));
        // Back to the home tab, past whatever lesson a look opened, where play is one tap away.
        AutoPlayer player(game);
        constexpr char kHomeTab[] =
            "until button ButtonHomeSystem.OnClickButton\n press ButtonHomeSystem.OnClickButton 2";
        for (int tries = 0; tries < 5 && !Play(game, kHomeTab); ++tries) player.Step();
      }
      AutoPlayer(game).PlayTo(1);
      Log::SetListener(nullptr);
      // A record that could not be read and was replaced is kept aside, and that is logged. (A
      // number of the wrong kind is logged by the store when it is read.)
      const bool wasRecord = before.starts_with('{') || before.starts_with('[');
      if (wasRecord && kind.isUnreadable && Prefs::Describe(key) != garbage) {
        const bool isNamed = std::ranges::any_of(
            logged, [&](const std::string& line) { return line.find(key) != std::string::npos; });
        EXPECT_TRUE(isNamed) << "replaced without a word by " << Prefs::Describe(key);
      }
    })) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(SetTo, SlowGarbageKey, testing::ValuesIn(GarbageShards()),
                         [](const auto& each) {
                           return Format("{0}{1}", each.param.garbage->name, each.param.shard);
                         });

}  // namespace
}  // namespace roost
