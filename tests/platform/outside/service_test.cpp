/*
 * Drives the simulated outside services through frames and checks when their answers come, in what
 * order and with what result. The fixture notes each answer as text in one list, so a single
 * comparison covers order, outcome and count. The later tests write to a temporary data folder or
 * spy on recorded calls, to check the call log, the remote settings and which addresses the
 * browser accepts.
 */
#include "platform/outside/service.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/outside/browser.h"
#include "platform/outside/network.h"
#include "platform/outside/remote_config.h"
#include "platform/storage/data_folder.h"
#include "support/outside.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OutsideTest : public testing::Test {
 protected:
  void Ask(Service service, std::string name, Needs needs = Needs::Network) {
    // The name is captured by copy because the note runs in a later frame, when Ask and its
    // parameters are gone.
    const auto note = [this, name](bool ok) { answers.push_back(name + (ok ? " ok" : " failed")); };
    Outside::Answer(service, note, needs);
  }

  std::vector<std::string> answers;
};

TEST_F(OutsideTest, AnswersOnceOnALaterFrameWhetherWorkingFailingOrOffline) {
  Ask(Service::Backend, "working");
  // One name covers both kinds of ads: the mediated and the direct question below both fail. An
  // unknown name is refused with false.
  EXPECT_TRUE(Outside::SetMode("ads", ServiceMode::Fail));
  EXPECT_FALSE(Outside::SetMode("weather", ServiceMode::Fail));
  Ask(Service::MediatedAds, "mediated");
  Ask(Service::DirectAds, "direct");
  // The Backend question asked before this still ends ok, so losing the network does not undo it.
  // Of the two Store questions asked after, only the one that needs nothing succeeds.
  Network::SetReachable(false);
  Ask(Service::Store, "offline");
  Ask(Service::Store, "local", Needs::Nothing);
  EXPECT_THAT(answers, IsEmpty());

  AwaitServices(1);
  EXPECT_THAT(answers, ElementsAre("working ok", "mediated failed", "direct failed",
                                   "offline failed", "local ok"));
}

TEST_F(OutsideTest, ALaggingServiceKeepsItsOrderAndHoldsUpNoOther) {
  Outside::SetMode(Service::Backend, ServiceMode::Slow);
  Ask(Service::Backend, "first");
  // Back at normal speed, "second" must still wait behind "first", since answers of one service
  // keep the order of asking. Only the other service overtakes them.
  Outside::SetMode(Service::Backend, ServiceMode::Ok);
  Ask(Service::Backend, "second");
  Ask(Service::Store, "other");
  AwaitServices(Outside::kSlowSeconds - 0.1);
  EXPECT_THAT(answers, ElementsAre("other ok"));
  // Together with the wait above this passes the slow delay by 0.1 seconds, so both Backend
  // answers are due.
  AwaitServices(0.2);
  EXPECT_THAT(answers, ElementsAre("other ok", "first ok", "second ok"));
}

TEST_F(OutsideTest, AQuestionAskedInAnAnswerWaitsForTheNextFrame) {
  // The inner question is asked while the first frame is handing out answers. If that frame also
  // took it up, a callback that always asks again would never let the frame end.
  Outside::Answer(Service::Backend, [this](bool) { Ask(Service::Backend, "inner"); });
  Engine::RunFrame(0.01);
  EXPECT_THAT(answers, IsEmpty());
  Engine::RunFrame(0.01);
  EXPECT_THAT(answers, ElementsAre("inner ok"));
}

TEST_F(OutsideTest, ShuttingDownDropsTheAnswersStillDue) {
  Ask(Service::Store, "old");
  Engine::Shutdown();
  Ask(Service::Store, "new");
  AwaitServices();
  EXPECT_THAT(answers, ElementsAre("new ok"));
}

TEST(ServiceLogTest, WritesALineACallWithinItsCap) {
  const TempFolder temp;
  // Declared after the temporary folder, so it is destroyed first, while the path still exists.
  const DataFolder folder(temp.Path());
  ServiceLog::Record(Service::Share, "Text", {{"text", "two\nlines"}});
  std::string line;
  std::getline(std::ifstream(DataFolder::File("services.jsonl")), line);
  // In the raw string the backslash and n are two characters: the line break in the text is
  // written escaped, which keeps each call on one line of the file.
  EXPECT_EQ(line, R"({"service":"share","call":"Text","args":{"text":"two\nlines"}})");

  // Six texts of a quarter of the cap come to one and a half times the cap, so the file stays
  // within it only if something is dropped.
  const std::string bulk(ServiceLog::kMaxFileBytes / 4, 'x');
  for (int i = 0; i < 6; ++i) ServiceLog::Record(Service::Share, "Text", {{"text", bulk}});
  EXPECT_LE(std::filesystem::file_size(DataFolder::File("services.jsonl")),
            ServiceLog::kMaxFileBytes);
}

TEST(RemoteConfigTest, TheDataFoldersFileReplacesTheShippedOneUnlessItIsUnreadable) {
  const TempFolder temp;
  const DataFolder folder(temp.Path());
  const auto fetch = [] {
    bool fetched = false;
    RemoteConfig::FetchAndActivate([&](bool succeeded) { fetched = succeeded; });
    // The callback writes to a local variable by reference, so the answer has to arrive before the
    // lambda returns.
    AwaitServices();
    return fetched;
  };
  EXPECT_TRUE(fetch());
  EXPECT_TRUE(RemoteConfig::Flag("is_hybrid"));

  // The JSON is cut short, so the fetch fails and the flag keeps the value from the fetch before.
  std::ofstream(DataFolder::File("remote.json")) << R"({"is_hybrid": fal)";
  EXPECT_FALSE(fetch());
  EXPECT_TRUE(RemoteConfig::Flag("is_hybrid"));

  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // the next fetch reads it.
  std::ofstream(DataFolder::File("remote.json")) << R"({"is_hybrid": false, "gap": 7})";
  EXPECT_TRUE(fetch());
  EXPECT_FALSE(RemoteConfig::Flag("is_hybrid"));
  // A number in the file can be read as text, while a key that the file lacks gives nullopt.
  EXPECT_EQ(RemoteConfig::Text("gap"), "7");
  EXPECT_EQ(RemoteConfig::Text("inter_frequency_time"), std::nullopt);
}

TEST(BrowserTest, OpensOnlyWebAddresses) {
  const ServiceSpy spy;
  // The last address starts well but holds a space, so checking the scheme alone would not be
  // enough.
  for (const char* address : {"", "file:///etc/passwd", "--help", "https://a.test/ b"}) {
    EXPECT_FALSE(Browser::Open(address)) << address;
  }
  EXPECT_TRUE(Browser::Open("https://a.test/"));
  EXPECT_THAT(spy.Texts(Service::Browser, "Open", "address"), ElementsAre("https://a.test/"));
}

}  // namespace
}  // namespace roost
