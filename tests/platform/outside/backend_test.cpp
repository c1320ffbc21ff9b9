/*
 * Drives the backend through its asynchronous calls, and the account store beneath it directly.
 * Requests are queued and their callbacks run while AwaitServices lets time pass, so a test issues
 * its calls, waits, then compares the recorded outcomes. Several tests switch data folders or
 * database files to act as separate installs or to meet damaged files.
 */
#include "platform/outside/backend/backend.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/outside/backend/account_store.h"
#include "platform/outside/network.h"
#include "platform/storage/data_folder.h"
#include "support/damage.h"
#include "support/outside.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A file that cannot be opened reads as empty text.
std::string Contents(const std::string& path) {
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

class BackendTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the engine shuts down while the callbacks'
  // targets and the temporary folder still exist.
  ~BackendTest() override { Engine::Shutdown(); }

  // Logs in and returns the player's id, or an empty string if the login failed, in which case
  // `outcomes` gains a "failed". The wait has to come before the return, because the callback
  // writes to a local.
  std::string LogIn() {
    std::string id;
    Backend::LoginWithDevice([&](const AccountProfile& account) { id = account.playerId; }, failed);
    AwaitServices();
    return id;
  }

  std::vector<std::string> outcomes;
  Action done = [this] { outcomes.push_back("done"); };
  Backend::OnError failed = [this](const std::string&) { outcomes.push_back("failed"); };
  TempFolder temp;
};

TEST_F(BackendTest, AppliesRequestsInOrderAndOnlyAfterALogin) {
  CloudData data;
  // No login has been asked for yet, so this request fails, although one follows directly.
  Backend::UpdateUserData({{"early", "1"}}, done, failed);
  Backend::LoginWithDevice({}, failed);
  // The mode holds for requests made while it is set, not for those already queued. The slow
  // update therefore still succeeds, and still comes before the later ones.
  Outside::SetMode(Service::Backend, ServiceMode::Slow);
  Backend::UpdateUserData({{"a", "old"}, {"b", "'); DROP TABLE user_data; --"}}, done, failed);
  Outside::SetMode(Service::Backend, ServiceMode::Fail);
  Backend::UpdateUserData({{"b", "lost"}}, done, failed);
  Outside::SetMode(Service::Backend, ServiceMode::Ok);
  Backend::UpdateUserData({{"a", "new"}}, done, failed);
  Backend::GetUserData([&](const CloudData& read) { data = read; }, failed);
  // Even the request that is bound to fail reports nothing until services are awaited.
  EXPECT_THAT(outcomes, ElementsAre());

  AwaitServices(Outside::kSlowSeconds + 1);
  EXPECT_THAT(outcomes, ElementsAre("failed", "done", "failed", "done"));
  // The failed update left `b` alone, and the quotes and SQL in its value came back as plain text.
  EXPECT_EQ(data, (CloudData{{"a", "new"}, {"b", "'); DROP TABLE user_data; --"}}));
}

TEST_F(BackendTest, EachInstallKeepsItsOwnAccountAndItsSecret) {
  Backend::UseFile(temp.File("shared.db"));
  const auto logInAs = [&](const char* name) {
    // The folder is in force only for this login. Its device_id file is what makes the install the
    // same player next time.
    const DataFolder folder(temp.File(name));
    return LogIn();
  };
  const std::string anna = logInAs("anna");
  Backend::UpdateUserData({{"Level", "20"}, {"ProfileJson", "{}"}}, done, failed);
  AwaitServices();
  EXPECT_NE(logInAs("ben"), anna);

  CloudData seenByBen;
  Backend::GetUserDataOf(anna, [&](const CloudData& data) { seenByBen = data; }, failed);
  AwaitServices();
  // Another player can read the profile but not the level.
  EXPECT_EQ(seenByBen, (CloudData{{"ProfileJson", "{}"}}));
  EXPECT_EQ(logInAs("anna"), anna);

  const std::string secret = Contents(temp.File("anna/device_id"));
  // An empty string is contained in every text, so the search below means something only with a
  // real secret.
  ASSERT_FALSE(secret.empty());
  for (const auto& file : std::filesystem::recursive_directory_iterator(temp.Path())) {
    if (!file.is_regular_file() || file.path().filename() == "device_id") continue;
    EXPECT_THAT(Contents(file.path()), Not(HasSubstr(secret))) << file.path();
  }
}

TEST_F(BackendTest, NoNetworkIsAnError) {
  Network::SetReachable(false);
  // The failed login accounts for the first of the two outcomes.
  EXPECT_EQ(LogIn(), "");
  Backend::GetProfile({}, failed);
  AwaitServices();
  EXPECT_THAT(outcomes, ElementsAre("failed", "failed"));
  // Reachability is shared by the whole process, so it is put back for the tests that follow.
  Network::SetReachable(true);
}

TEST_F(BackendTest, AFileThatIsNoDatabaseIsKeptAsideAndANewOneMade) {
  const std::string broken(4096, 'x');
  temp.Write("broken.db", broken);
  Backend::UseFile(temp.File("broken.db"));
  EXPECT_NE(LogIn(), "");
  // The old file keeps its bytes under a new name, and the next lines show that its replacement
  // can be used.
  EXPECT_EQ(Contents(temp.File("broken.db.damaged-1")), broken);
  Backend::GetProfile([&](const AccountProfile&) { outcomes.push_back("read"); }, failed);
  AwaitServices();
  EXPECT_THAT(outcomes, ElementsAre("read"));
}

TEST_F(BackendTest, AFileWithADamagedTableIsKeptAsideAndANewOneMade) {
  const std::string file = temp.File("backend.db");
  Backend::UseFile(file);
  LogIn();
  Backend::UpdateStatistic("Leaderboard High Level", 30, done, failed);
  AwaitServices();
  Backend::UseFile("");
  DamageTable(file, "statistics");

  std::vector<std::string> warnings;
  Log::SetListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  Backend::UseFile(file);
  LogIn();
  std::vector<BoardEntry> board;
  Backend::UpdateStatistic("Leaderboard High Level", 40, done, failed);
  Backend::GetBoard(
      "Leaderboard High Level", BoardScope::Everybody, 0, 10,
      [&](const std::vector<BoardEntry>& rows) { board = rows; }, failed);
  AwaitServices();
  Log::SetListener({});
  // Both updates succeed, the second in spite of the damage, so the caller never sees an error.
  EXPECT_THAT(outcomes, ElementsAre("done", "done"));
  // The board starts again from nothing: the 30 stored before the damage is gone and only the new
  // 40 remains.
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].value, 40);
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1"));
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("backend.db.damaged-1")));
}

TEST_F(BackendTest, AnUnreadableDeviceIdIsKeptAsideAndTheInstallLogsInAnew) {
  int number = 0;
  // The second text looks like an id but has 33 characters, one more than the 32 of a real one.
  for (const char* unreadable : {"not an id", "0123456789abcdef0123456789abcdef0"}) {
    // Each install has a folder of its own, so the file set aside is number 1 both times.
    const std::string install = temp.File(Format("install-{0}", ++number));
    temp.Write(Format("install-{0}/device_id", number), unreadable);
    const DataFolder folder(install);
    EXPECT_NE(LogIn(), "");
    EXPECT_EQ(Contents(install + "/device_id.damaged-1"), unreadable);
    EXPECT_EQ(Contents(install + "/device_id").size(), 32u);
    EXPECT_THAT(Contents(install + "/roost.log"), HasSubstr("device_id.damaged-1"));
  }
}

TEST(AccountStore, RanksByValueThenByWhoCameFirstAndStartsWeeklyBoardsAfresh) {
  constexpr char kWeekly[] = "Bullseye";
  // This is a Sunday at 23:00, so the two-hour shift below crosses into Monday and a new week.
  WallClock::Set({2025, 3, 9, 23});
  AccountStore store(":memory:");
  const std::string a = store.FindOrCreate("a"), b = store.FindOrCreate("b");
  const std::string c = store.FindOrCreate("c"), idle = store.FindOrCreate("idle");
  const auto board = [&](const char* statistic, BoardScope scope = BoardScope::Everybody) {
    std::vector<std::string> ids;
    for (const BoardEntry& row : store.Board(a, statistic, scope, 0, 2)) {
      ids.push_back(row.profile.playerId);
    }
    return ids;
  };
  for (const char* statistic : {"total", kWeekly}) {
    store.SetStatistic(b, statistic, 5);
    store.SetStatistic(a, statistic, 5);
    store.SetStatistic(c, statistic, 9);
    // Storing the same 5 again must not cost `b` its place ahead of `a`, who reached 5 later.
    store.SetStatistic(b, statistic, 5);
    EXPECT_THAT(board(statistic), ElementsAre(c, b));
  }
  EXPECT_THAT(board("total", BoardScope::Friends), ElementsAre(a));
  // Positions count from 0: `c` has 9 and `b` was first to 5, which leaves `a` at 2. A player with
  // no value comes after all who have one, at 3.
  EXPECT_EQ(store.OwnEntry(a, "total", BoardScope::Everybody).position, 2);
  EXPECT_EQ(store.OwnEntry(idle, "total", BoardScope::Everybody).position, 3);

  WallClock::Shift(2 * 60 * 60);
  store.SetStatistic(a, kWeekly, 5);
  // In the new week only the value just set counts, while the board that is not weekly stays as it
  // was.
  EXPECT_THAT(board(kWeekly), ElementsAre(a));
  EXPECT_THAT(board("total"), ElementsAre(c, b));
}

}  // namespace
}  // namespace roost
