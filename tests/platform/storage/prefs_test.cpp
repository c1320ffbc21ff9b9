/*
 * Checks that saved values survive restarts, kills, full disks and damaged files, and that the
 * player's notices and the logs tell of it correctly. A `DataFolder` in a scope stands for one run
 * of the game: opening it loads the values and leaving the scope saves them. Tests write through
 * `Prefs`, bring about a failure with `SIGKILL` in a child process, with `FullDisk` or by changing
 * the files directly, and then open the folder again to read what remained. Most share the
 * fixture's temporary folder and its starting state of 100 coins and no hints.
 */
#include "platform/storage/prefs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/outside/service_log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/database.h"
#include "platform/storage/stored_record.h"
#include "platform/storage/stored_value.h"
#include "support/damage.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class PrefsTest : public testing::Test {
 protected:
  // There is no commit here: the values are saved as `folder` goes out of scope. Deleting the
  // hints makes the result the same whatever an earlier round left.
  void SaveCoins(int coins) {
    const DataFolder folder(temp.Path());
    Prefs::SetInt("coins", coins);
    Prefs::Delete("hints");
  }

  // Two writes that belong together. Stored whole they read as (40, 1); a reading of (40, 0) or
  // (100, 1) would mean that half a purchase was saved.
  static void BuyHint() {
    Prefs::SetInt("coins", 40);
    Prefs::SetInt("hints", 1);
  }

  std::pair<int, int> CoinsAndHintsAfterRestart(const std::string& folderName = "") {
    const DataFolder folder(folderName.empty() ? temp.Path() : temp.File(folderName));
    // Both values are read while the folder is still open. A value that was never stored or was
    // deleted reads as 0.
    return {Prefs::GetInt("coins"), Prefs::GetInt("hints")};
  }

  /// Plays a little and is killed, so that the write-ahead log stays behind.
  void KilledAfterBuyingTwice() {
    // Saved by a run that ends normally, so 100 coins are stored before the run that gets killed.
    SaveCoins(100);
    const auto playUntilKilled = [&] {
      const DataFolder folder(temp.Path());
      BuyHint();
      Prefs::Commit();
      Prefs::SetInt("hints", 2);
      Prefs::Commit();
      // The signal ends the process without running destructors, so the folder is not closed and
      // the log is not tidied away.
      std::raise(SIGKILL);
    };
    // The statement runs in a child process, so the kill spares the test itself, while the files
    // it wrote stay for the parent to look at.
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  }

  /// Copies the saved game as a kill at this moment would leave it.
  void KeepAsAKillWouldLeaveIt(const std::string& folderName) {
    fs::remove_all(temp.File(folderName));
    fs::create_directories(temp.File(folderName));
    // The log is copied along with the database, since commits may so far be in the log alone. It
    // need not exist at this moment.
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
      if (fs::exists(temp.File(name)))
        fs::copy_file(temp.File(name), temp.File(folderName) + "/" + name);
    }
  }

  bool HasDamagedFiles(const std::string& folder) {
    // Looks at the folder itself and not at those inside it, so a copy in a subfolder needs a call
    // of its own.
    return std::ranges::any_of(fs::directory_iterator(folder), [](const fs::directory_entry& file) {
      return file.path().filename().string().find("damaged") != std::string::npos;
    });
  }

  std::string Contents(const std::string& name) {
    return (std::ostringstream() << std::ifstream(temp.File(name)).rdbuf()).str();
  }

  TempFolder temp;
};

TEST_F(PrefsTest, SurviveARestart) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The quote, the SQL and the byte 0xFF must all come back unchanged, as a key and as a value.
  const std::string awkward("'); DROP TABLE prefs; --\0\xFF", 26);
  {
    const DataFolder folder(temp.File("not/yet/there"));
    Prefs::SetInt("gone", 1);
    Prefs::Commit();
    // The key has already been committed, so its removal has to reach the file too, not just the
    // values in memory.
    Prefs::Delete("gone");
    Prefs::SetFloat("real", 2);
    Prefs::SetString(awkward, awkward);
  }
  const DataFolder folder(temp.File("not/yet/there"));
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre(awkward, "real"));
  EXPECT_EQ(Prefs::GetFloat("real"), 2);
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
}

TEST_F(PrefsTest, AKillKeepsWholeFramesOnly) {
  const auto playUntilKilled = [&] {
    const DataFolder folder(temp.Path());
    BuyHint();
    Prefs::Commit();
    // Never committed, so the kill must lose it and leave the 40 coins of the commit before.
    Prefs::SetInt("coins", 0);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(CoinsAndHintsAfterRestart(), std::pair(40, 1));
}

TEST_F(PrefsTest, ASavepointTakesBackWhatWasWrittenSinceAndNothingBefore) {
  {
    const DataFolder folder(temp.Path());
    Prefs::SetInt("coins", 100);
    Prefs::SetInt("gone", 1);
    Prefs::Commit();
    // Not committed yet, but written before the savepoint, so rolling back has to keep it.
    Prefs::SetInt("hints", 3);
    Prefs::Savepoint savepoint;
    Prefs::SetInt("coins", 140);
    // A second write to the same key: rolling back must return to 100, the value at the savepoint,
    // and not to the 140 in between.
    Prefs::SetInt("coins", 180);
    Prefs::Delete("gone");
    Prefs::SetString("new", "x");
    Prefs::Delete("new");
    Prefs::SetInt("newer", 2);
    savepoint.RollBack();
    EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("coins", "gone", "hints"));
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetInt("hints"), 3);
    // Saves what the rollback left, so that reopening the folder shows whether any undone write
    // still reached the file.
    Prefs::Commit();
  }
  const DataFolder folder(temp.Path());
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("coins", "gone", "hints"));
  EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, WhicheverWriteFailsTheOldOrTheNewStateRemains) {
  const std::pair oldState(100, 0), newState(40, 1);
  int writes = 0;
  // Round n lets n writes through before the disk is full. The rounds go on until one ends without
  // meeting the limit, so the failure falls on each write in turn.
  for (bool failed = true; failed; ++writes) {
    SaveCoins(100);
    bool committed = false;
    {
      // Declared before the folder and so destroyed after it: the disk is still full while the
      // folder closes.
      const FullDisk disk(writes);
      const DataFolder folder(temp.Path());
      BuyHint();
      committed = Prefs::Commit();
      // Taken while the folder is open, since closing it may write more than a killed game could.
      KeepAsAKillWouldLeaveIt("killed");
      failed = disk.WasHit();
    }
    // The answer of `Commit` is a promise: after true even a kill must leave (40, 1), and after
    // false the old (100, 0) must be whole.
    EXPECT_EQ(CoinsAndHintsAfterRestart("killed"), committed ? newState : oldState)
        << "killed after " << writes << " writes";
    EXPECT_EQ(CoinsAndHintsAfterRestart(), committed ? newState : oldState)
        << "after " << writes << " writes";
    // A write that failed for lack of room must not be mistaken for a damaged file at the next
    // start.
    EXPECT_FALSE(HasDamagedFiles(temp.Path()) || HasDamagedFiles(temp.File("killed")))
        << "after " << writes << " writes";

    // The same with room again before the game ends: what failed is saved then.
    SaveCoins(100);
    {
      // Optional, so that the folder can be opened under the full disk and yet outlive it, the
      // reverse of the block above.
      std::optional<DataFolder> folder;
      {
        const FullDisk disk(writes);
        folder.emplace(temp.Path());
        BuyHint();
        Prefs::Commit();
      }
      EXPECT_TRUE(Prefs::Commit()) << "after " << writes << " writes";
    }
    EXPECT_EQ(CoinsAndHintsAfterRestart(), newState) << "after " << writes << " writes";
  }
  // Guards the loop itself: if the limit were never met, it would end after one round having
  // tested nothing.
  EXPECT_GT(writes, 5);
}

TEST_F(PrefsTest, OnAFullDiskTheGameStartsFromWhatItReadAndTheLogsGiveWay) {
  SaveCoins(100);
  temp.Write("roost.1.log", "older lines");
  temp.Write("services.1.jsonl", "older calls");
  {
    std::optional<DataFolder> folder;
    {
      const FullDisk disk(0);
      folder.emplace(temp.Path());
      EXPECT_EQ(Prefs::GetInt("coins"), 100);
      EXPECT_THAT(Prefs::TakeNotices(), testing::ElementsAre(SaveNotice::NoRoom));
      // The older logs are deleted to make room for the saved game.
      EXPECT_FALSE(fs::exists(temp.File("roost.1.log")) ||
                   fs::exists(temp.File("services.1.jsonl")));
      Log::Error("while the disk is full");
      ServiceLog::Record(Service::Analytics, "WhileTheDiskIsFull");
      BuyHint();
      EXPECT_FALSE(Prefs::Commit());
      EXPECT_FALSE(Prefs::Commit());
      // Opening the folder has already told the player that there is no room, so two more failures
      // add no notice.
      EXPECT_THAT(Prefs::TakeNotices(), testing::IsEmpty());
    }
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_THAT(Prefs::TakeNotices(), testing::ElementsAre(SaveNotice::Saving));
    Log::Error("with room again");
    ServiceLog::Record(Service::Analytics, "WithRoomAgain");
  }
  EXPECT_EQ(CoinsAndHintsAfterRestart(), std::pair(40, 1));
  // Lines logged while the disk was full are dropped, not held back and written later.
  EXPECT_THAT(Contents("roost.log"), Not(HasSubstr("while the disk is full")));
  EXPECT_THAT(Contents("roost.log"), HasSubstr("with room again"));
  EXPECT_THAT(Contents("services.jsonl"), Not(HasSubstr("WhileTheDiskIsFull")));
  EXPECT_THAT(Contents("services.jsonl"), HasSubstr("WithRoomAgain"));
}

TEST_F(PrefsTest, AFailedCommitDuringPlayIsNoticedOnce) {
  const DataFolder folder(temp.Path());
  // Discards what opening the folder may have reported, so that the list at the end belongs to the
  // commits below.
  Prefs::TakeNotices();
  {
    const FullDisk disk(0);
    BuyHint();
    EXPECT_FALSE(Prefs::Commit());
    // Gives the second commit something new to write; it fails as well, yet a single `NoRoom` is
    // expected.
    Prefs::SetInt("coins", 30);
    EXPECT_FALSE(Prefs::Commit());
  }
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_THAT(Prefs::TakeNotices(), testing::ElementsAre(SaveNotice::NoRoom, SaveNotice::Saving));
}

TEST_F(PrefsTest, AWriteAheadLogThatWouldLoseCommitsIsKeptBeforeItIsRecovered) {
  const auto damageHeader = [](const std::string& log) {
    // Opening for both reading and writing keeps the rest of the file; writing alone would empty
    // it. The byte replaces the first one of the header.
    std::fstream(log, std::ios::in | std::ios::out | std::ios::binary).put('x');
    return true;
  };
  const auto cutLastFrame = [](const std::string& log) {
    // Leaves the last frame incomplete, as a kill during a write does. The first of the two
    // commits already set 40 coins, so losing the last one does not change the expected 40.
    fs::resize_file(log, fs::file_size(log) - 100);
    return true;
  };
  const struct {
    const char* name;
    std::function<bool(const std::string&)> damage;
    bool isLoss;
  } cases[] = {
      {"sound", [](const std::string&) { return true; }, false},
      {"a kill in the midst of a write", cutLastFrame, false},
      {"a damaged frame", DamageFirstLogFrame, true},
      {"a damaged header", damageHeader, true},
  };
  for (const auto& each : cases) {
    fs::remove_all(temp.Path());
    KilledAfterBuyingTwice();
    // Without a log left behind, the case would pass or fail for reasons that have nothing to do
    // with the damage.
    ASSERT_TRUE(fs::exists(temp.File("prefs.db-wal"))) << each.name;
    ASSERT_TRUE(each.damage(temp.File("prefs.db-wal"))) << each.name;
    // Read after the damage but before the folder is opened, because recovery changes the log. The
    // copy set aside must match this byte for byte.
    const std::string found = Contents("prefs.db-wal");

    const DataFolder folder(temp.Path());
    if (each.isLoss) {
      EXPECT_EQ(Contents("prefs.db.damaged-1-wal"), found) << each.name;
      EXPECT_TRUE(fs::exists(temp.File("prefs.db.damaged-1"))) << each.name;
      EXPECT_THAT(Prefs::TakeNotices(), testing::ElementsAre(SaveNotice::Damaged)) << each.name;
      // With the log unusable the game falls back to the 100 coins saved before the killed run.
      EXPECT_EQ(Prefs::GetInt("coins"), 100) << each.name;
    } else {
      EXPECT_FALSE(HasDamagedFiles(temp.Path())) << each.name;
      EXPECT_THAT(Prefs::TakeNotices(), testing::IsEmpty()) << each.name;
      EXPECT_EQ(Prefs::GetInt("coins"), 40) << each.name;
    }
  }
}

TEST_F(PrefsTest, AFailedCommitIsTriedAgainAndAnUnchangedValueIsNotWritten) {
  {
    const DataFolder folder(temp.Path());
    BuyHint();
    {
      const FullDisk disk(0);
      EXPECT_FALSE(Prefs::Commit());
    }
    // Nothing was set since the failure, so the commit must have remembered what it still owes.
    EXPECT_TRUE(Prefs::Commit());

    const FullDisk disk(0);
    // Sets the same 40 and 1 again. With no room for a single write, an untouched disk shows that
    // equal values are not written.
    BuyHint();
    Prefs::Commit();
    EXPECT_FALSE(disk.WasHit());
  }
  EXPECT_EQ(CoinsAndHintsAfterRestart(), std::pair(40, 1));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace) {
  SaveCoins(100);
  SaveCoins(100);
  const std::string sound = Contents("prefs.db");
  // SQLite accepts an empty file as a new, empty database, so that case does not show itself as an
  // error on opening. The last case keeps the first 4096 bytes, header included, and spoils only
  // what follows.
  const std::string damages[] = {"not a database", "", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
  int number = 0;
  for (const std::string& damaged : damages) {
    std::ofstream(temp.File("prefs.db")) << damaged;
    EXPECT_EQ(CoinsAndHintsAfterRestart().first, 100);
    // Each damaged file gets the next number and keeps its contents, so a later one does not
    // overwrite an earlier one.
    EXPECT_EQ(Contents(Format("prefs.db.damaged-{0}", ++number)), damaged);
  }

  std::ofstream(temp.File("prefs.db")) << "both are";
  std::ofstream(temp.File("prefs.db.backup")) << "damaged";
  // With neither file readable the game still starts, with nothing saved.
  EXPECT_EQ(CoinsAndHintsAfterRestart().first, 0);
}

TEST_F(PrefsTest, AFolderThatIsInUseOrUnwritableIsRefused) {
  const DataFolder first(temp.Path());
  EXPECT_THAT([&] { DataFolder{temp.Path()}; }, ThrowsMessage<FatalError>(HasSubstr("in use")));
  // The path leads through a file, `prefs.db`, where no folder can be created.
  EXPECT_THAT([&] { DataFolder{temp.File("prefs.db/below")}; },
              ThrowsMessage<FatalError>(HasSubstr("Cannot write")));
  // The refused attempts must leave the first folder as the current one.
  EXPECT_EQ(DataFolder::File("a"), temp.File("a"));
}

TEST_F(PrefsTest, GarbageReadsAsSomethingSafe) {
  // Creates the file and its table, so that the rows below can be inserted past the checks of
  // `Prefs`.
  SaveCoins(0);
  Database(temp.File("prefs.db"))
      .Run(
          "INSERT INTO prefs VALUES ('text', 'x'), ('blob', x'00'), ('null', NULL), (NULL, 1),"
          "('real', 1e300), ('negative', -5), ('huge', 99999999999)");
  const DataFolder folder(temp.Path());
  // None of these has a usable number, so the default of 7 is returned. 1e300 is a number, but too
  // large for either an int or a float.
  for (const char* key : {"text", "blob", "null", "real"}) {
    EXPECT_EQ((StoredInt{key, 7}.Get()), 7) << key;
    EXPECT_EQ(Prefs::GetFloat(key, 7), 7) << key;
    EXPECT_FALSE(StoredDate{key}.IsStored()) << key;
  }
  // A number outside the range is moved to its nearest end instead of being replaced by the
  // default: -5 becomes 0.
  EXPECT_EQ(StoredInt{"negative"}.Get(), 0);
  // 99999999999 is above `INT_MAX`, so it counts as `INT_MAX`, and adding 1 must stay there rather
  // than overflow.
  StoredInt{"huge"}.Add(1);
  EXPECT_EQ(StoredInt{"huge"}.Get(), INT_MAX);
}

// A record with one number, just enough for the cases to get its overall shape or the type of its
// member wrong.
struct Tally {
  int count = 0;
  JSON_MEMBERS(count)
};

TEST_F(PrefsTest, WhatTheDefaultReplacesIsLoggedOnceWithItsKey) {
  struct Case {
    const char* key;
    /// As SQL.
    const char* stored;
    std::function<void(std::string_view key)> read;
  };
  const auto record = [](std::string_view key) { LoadRecord<Tally>(key); };
  // The upper limit of 99 is what makes the stored 1000 count as too large.
  const auto count = [](std::string_view key) { StoredInt{.key = key, .max = 99}.Get(); };
  const Case cases[] = {
      {"empty", "''", record},
      {"null", "NULL", record},
      {"blob", "x'7b7d'", record},
      {"shape", "'[1.5]'", record},
      {"member", "'{\"count\": \"many\"}'", record},
      {"kind", "'many'", count},
      {"below", "-5", count},
      {"above", "1000", count},
      {"huge", "99999999999", count},
      {"flag", "2", [](std::string_view key) { StoredFlag{key}.Get(); }},
      {"real", "1e300", [](std::string_view key) { Prefs::GetFloat(key); }},
      {"date", "''", [](std::string_view key) { StoredDate{key}.Find(); }},
  };
  SaveCoins(0);
  Database database(temp.File("prefs.db"));
  for (const Case& each : cases) {
    database.Run(Format("INSERT INTO prefs VALUES ('{0}', {1})", each.key, each.stored));
  }

  std::vector<std::string> warnings;
  Log::SetListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  const DataFolder folder(temp.Path());
  for (const Case& each : cases) {
    each.read(each.key);
    // Reads a second time on purpose: the warning must not be repeated.
    each.read(each.key);
  }
  // The listener refers to the local `warnings`, so it has to be removed before that goes out of
  // scope.
  Log::SetListener({});
  for (const Case& each : cases) {
    // With its quotes the key is matched as a whole and not as part of another word in the line.
    const std::string quoted = Format("\"{0}\"", each.key);
    EXPECT_EQ(std::ranges::count_if(
                  warnings,
                  [&](const std::string& line) { return line.find(quoted) != std::string::npos; }),
              1)
        << each.key << " in " << testing::PrintToString(warnings);
  }
  // Each key has exactly one line by now; the equal total shows that no further warnings came
  // besides.
  EXPECT_EQ(warnings.size(), std::size(cases));
}

TEST(StoredRecord, AnUnreadableOneIsKeptAsideBeforeItsDefaultReplacesIt) {
  // The closing bracket is missing, so this cannot be read as JSON. The default replaces it under
  // "list", and the original text stays under "list.unreadable".
  Prefs::SetString("list", "[1, 2");
  EXPECT_EQ(LoadOrCreateRecord("list", std::vector{3}), std::vector{3});
  EXPECT_EQ(Prefs::GetString("list"), "[3]");
  EXPECT_EQ(Prefs::GetString("list.unreadable"), "[1, 2");
}

}  // namespace
}  // namespace roost
