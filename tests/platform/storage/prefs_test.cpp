#include "platform/storage/prefs.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/storage/data_folder.h"
#include "platform/storage/database.h"
#include "platform/storage/stored_record.h"
#include "platform/storage/stored_value.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, every write of SQLite's from the Nth on finds the disk full.
class FullDisk {
 public:
  explicit FullDisk(int writesThatSucceed) {
    _left = writesThatSucceed;
    Install(reinterpret_cast<sqlite3_syscall_ptr>(Write));
  }
  ~FullDisk() { Install(nullptr); }

  bool WasHit() const { return _left < 0; }

 private:
  static void Install(sqlite3_syscall_ptr call) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, "pwrite64", call);
  }

  static ssize_t Write(int file, const void* bytes, size_t count, off_t offset) {
    if (--_left >= 0) return pwrite(file, bytes, count, offset);
    errno = ENOSPC;
    return -1;
  }

  static inline int _left = 0;
};

class PrefsTest : public testing::Test {
 protected:
  void SaveCoins(int coins) {
    const DataFolder folder(temp.Path());
    Prefs::SetInt("coins", coins);
    Prefs::Delete("hints");
  }

  static void BuyHint() {
    Prefs::SetInt("coins", 40);
    Prefs::SetInt("hints", 1);
  }

  std::pair<int, int> CoinsAndHintsAfterRestart() {
    const DataFolder folder(temp.Path());
    return {Prefs::GetInt("coins"), Prefs::GetInt("hints")};
  }

  std::string Contents(const std::string& name) {
    return (std::ostringstream() << std::ifstream(temp.File(name)).rdbuf()).str();
  }

  TempFolder temp;
};

TEST_F(PrefsTest, SurviveARestart) {
  const std::string awkward("'); DROP TABLE prefs; --\0\xFF", 26);
  {
    const DataFolder folder(temp.File("not/yet/there"));
    Prefs::SetInt("gone", 1);
    Prefs::Commit();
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
    Prefs::SetInt("hints", 3);
    Prefs::Savepoint savepoint;
    Prefs::SetInt("coins", 140);
    Prefs::SetInt("coins", 180);
    Prefs::Delete("gone");
    Prefs::SetString("new", "x");
    Prefs::Delete("new");
    Prefs::SetInt("newer", 2);
    savepoint.RollBack();
    EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("coins", "gone", "hints"));
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetInt("hints"), 3);
    Prefs::Commit();
  }
  const DataFolder folder(temp.Path());
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("coins", "gone", "hints"));
  EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, WhicheverWriteFailsTheOldOrTheNewStateRemains) {
  int writes = 0;
  for (bool failed = true; failed; ++writes) {
    SaveCoins(100);
    bool committed = false;
    {
      const FullDisk disk(writes);
      try {
        const DataFolder folder(temp.Path());
        BuyHint();
        committed = Prefs::Commit();
      } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("prefs.db"));
      }
      failed = disk.WasHit();
    }
    EXPECT_EQ(CoinsAndHintsAfterRestart(), committed ? std::pair(40, 1) : std::pair(100, 0))
        << "after " << writes << " writes";
  }
  EXPECT_GT(writes, 5);
  EXPECT_FALSE(fs::exists(temp.File("prefs.db.damaged-1")));
}

TEST_F(PrefsTest, AFailedCommitIsTriedAgainAndAnUnchangedValueIsNotWritten) {
  {
    const DataFolder folder(temp.Path());
    BuyHint();
    {
      const FullDisk disk(0);
      EXPECT_FALSE(Prefs::Commit());
    }
    EXPECT_TRUE(Prefs::Commit());

    const FullDisk disk(0);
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
  const std::string damages[] = {"not a database", "", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
  int number = 0;
  for (const std::string& damaged : damages) {
    std::ofstream(temp.File("prefs.db")) << damaged;
    EXPECT_EQ(CoinsAndHintsAfterRestart().first, 100);
    EXPECT_EQ(Contents(Format("prefs.db.damaged-{0}", ++number)), damaged);
  }

  std::ofstream(temp.File("prefs.db")) << "both are";
  std::ofstream(temp.File("prefs.db.backup")) << "damaged";
  EXPECT_EQ(CoinsAndHintsAfterRestart().first, 0);
}

TEST_F(PrefsTest, AFolderThatIsInUseOrUnwritableIsRefused) {
  const DataFolder first(temp.Path());
  EXPECT_THAT([&] { DataFolder{temp.Path()}; }, ThrowsMessage<FatalError>(HasSubstr("in use")));
  EXPECT_THAT([&] { DataFolder{temp.File("prefs.db/below")}; },
              ThrowsMessage<FatalError>(HasSubstr("Cannot write")));
  EXPECT_EQ(DataFolder::File("a"), temp.File("a"));
}

TEST_F(PrefsTest, GarbageReadsAsSomethingSafe) {
  SaveCoins(0);
  Database(temp.File("prefs.db"))
      .Run(
          "INSERT INTO prefs VALUES ('text', 'x'), ('blob', x'00'), ('null', NULL), (NULL, 1),"
          "('real', 1e300), ('negative', -5), ('huge', 99999999999)");
  const DataFolder folder(temp.Path());
  for (const char* key : {"text", "blob", "null", "real"}) {
    EXPECT_EQ((StoredInt{key, 7}.Get()), 7) << key;
    EXPECT_EQ(Prefs::GetFloat(key, 7), 7) << key;
    EXPECT_FALSE(StoredDate{key}.IsStored()) << key;
  }
  EXPECT_EQ(StoredInt{"negative"}.Get(), 0);
  StoredInt{"huge"}.Add(1);
  EXPECT_EQ(StoredInt{"huge"}.Get(), INT_MAX);
}

TEST(StoredRecord, AnUnreadableOneIsKeptAsideBeforeItsDefaultReplacesIt) {
  Prefs::SetString("list", "[1, 2");
  EXPECT_EQ(LoadOrCreateRecord("list", std::vector{3}), std::vector{3});
  EXPECT_EQ(Prefs::GetString("list"), "[3]");
  EXPECT_EQ(Prefs::GetString("list.unreadable"), "[1, 2");
}

}  // namespace
}  // namespace roost
