/*
 * Checks how the player's identity and progress travel between the device and the backend: the
 * packed display name, the login that opens at a set level, the cloud copy and the leaderboards.
 * The fixture's tests prepare PlayerData, call Launch, ask a manager for something and then run
 * AwaitServices, because answers arrive later and a check made too early sees the old state. What
 * was sent is read through the spy, or from backend.db through an AccountStore of the test's own.
 */
#include "data/player/player_data.h"
#include "online/backend/cloud_copy.h"
#include "online/backend/play_fab_manager.h"
#include "online/boards/bull_seyes_controler_data_sever.h"
#include "online/player_profile/player_profile_manager.h"
#include "online/profile/profile_player_manager.h"
#include "online/profile/string_help.h"
#include "platform/outside/backend/account_store.h"
#include "platform/outside/network.h"
#include "services/services_fixture.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Online : public ServicesTest {
 protected:
  // The level has to be set before Launch, since the login happens during the launch and is held
  // back below kLoginLevel. A failed ASSERT in here leaves just this function, not the test that
  // called it.
  void LaunchLoggedIn() {
    PlayerData::HighestLevel.Set(PlayFabManager::kLoginLevel);
    Launch();
    ASSERT_TRUE(Client().isLogin);
  }

  static PlayFabManager& Client() { return PlayFabManager::Instance(); }
  static UserDataProfile& Profile() { return ProfilePlayerManager::Instance().userProfile; }
};

// Reads the fields back in packed order, so a field of the wrong width shows as a shift in those
// after it.
std::vector<std::string> Unpacked(std::string_view packed) {
  using namespace StringHelp;
  return {GetNameInGame(packed),     GetAvatarInGame(packed),      GetFrameInGame(packed),
          GetThemeInGame(packed),    GetFirstTryWinInGame(packed), GetAreaCompleteInGame(packed),
          GetSkinOwnerInGame(packed)};
}

TEST(StringHelp, EveryFieldKeepsItsPlace) {
  const auto pack = [](const char* wins, const char* areas) {
    return StringHelp::GetNameToSave("Anna", "Avatar07", "Frame03", "Theme10", wins, areas, "11");
  };
  // After the # come fixed widths with no separators: 07, 03 and 10 for avatar, frame and theme,
  // 00125 for the wins, 04 for the areas and 11 for the skin owner. The padding is what lets a
  // reader find the next field.
  EXPECT_EQ(pack("125", "4"), "Anna#070310001250411");
  // A count too large for its field becomes all nines, five for the wins and two for the areas,
  // instead of spilling into its neighbour.
  EXPECT_EQ(pack("123456789012", "100"), "Anna#070310999999911");
  // Leading zeros are dropped on reading, so an area count of 0, packed as 00, comes back as empty
  // text.
  EXPECT_THAT(Unpacked(pack("125", "0")),
              ElementsAre("Anna", "Avatar07", "Frame03", "Theme10", "125", "", "11"));
  // A count not known yet is no zero, and keeps its field's width, so the next still reads.
  EXPECT_EQ(pack("---", "---"), "Anna#07031000-----11");
  EXPECT_THAT(Unpacked(pack("---", "---")),
              ElementsAre("Anna", "Avatar07", "Frame03", "Theme10", "---", "--", "11"));
  EXPECT_EQ(StringHelp::GetNameInGame("  Bo b #0101"), "Bo b");
}

TEST(StringHelp, DecodesAnyText) {
  // Missing, short or non-digit fields fall back to the first avatar, frame and theme and to empty
  // counts, while the name is still whatever stands before the #.
  for (const char* text :
       {"", "#", "Bo", "Bo#0", "Bo#010101", "Bo#鳥鳥鳥鳥鳥鳥", "Bo#../../../../../"}) {
    EXPECT_THAT(Unpacked(text),
                ElementsAre(*text == 'B' ? "Bo" : "", "Avatar01", "Frame01", "Theme1", "", "", ""));
  }
}

TEST_F(Online, NothingIsSentBeforeTheLoginLevel) {
  PlayerData::HighestLevel.Set(PlayFabManager::kLoginLevel - 1);
  Launch();
  std::vector<NameResult> results;
  const auto saveName = [&] {
    // Results are collected in call order, so the last check also proves that a save that was not
    // sent still answers its caller.
    Client().SaveMyDisplayName([&](NameResult result) { results.push_back(result); });
    AwaitServices();
  };
  Client().SaveAppearance();
  saveName();
  EXPECT_THAT(spy.Calls(Service::Backend, "UpdateUserData"), ElementsAre());

  PlayerData::HighestLevel.Add(1);
  Client().Login();
  AwaitServices(0.5);
  // A newcomer who chose no name is called User plus the account id from its twelfth character on.
  EXPECT_EQ(Profile().VisibleName(), "User" + Client().myID.substr(11));
  EXPECT_EQ(Profile().firstCreate, "05/03/2025");
  saveName();
  Outside::SetMode(Service::Backend, ServiceMode::Fail);
  saveName();
  EXPECT_THAT(results, ElementsAre(NameResult::NotSent, NameResult::Accepted, NameResult::Refused));
}

TEST_F(Online, TheFirstLoginKeepsAChosenName) {
  Launch();
  // The name is packed before the first login, which must not replace it with a generated one. The
  // second Launch shows that it was stored too.
  Profile().Pack("Anna");
  PlayerData::HighestLevel.Set(PlayFabManager::kLoginLevel);
  Client().Login();
  AwaitServices(0.5);
  Launch();
  EXPECT_EQ(Profile().VisibleName(), "Anna");
  EXPECT_EQ(Profile().playFabID, Client().myID);
}

TEST_F(Online, ADamagedProfileGivesANewcomers) {
  // With no network, the stored text alone decides the profile. Text that does not parse, a name
  // that is too long and a blank name are all replaced at launch.
  Network::SetReachable(false);
  for (const char* stored : {"{broken", R"({"playerName": "A name far too long#010101"})",
                             R"({"playerName": "   #010101"})"}) {
    Prefs::SetString(ProfilePlayerManager::KEY_PROFILE, stored);
    Launch();
    EXPECT_THAT(Profile().playerName, StartsWith("Player#010101"));
  }
}

TEST_F(Online, TheCloudCopyComesBackButNeverBringsAdsBack) {
  LaunchLoggedIn();
  PlayerData::TotalCoin.Set(700);
  PlayerData::SetBirdShards(9);
  PlayerData::IsHintedFirst.Set(true);
  // Declining the cloud copy sends the device's own progress up, which is how the 700 coins and 9
  // shards get online here.
  Client().DontAcceptGetData();

  PlayerData::HighestLevel.Set(30);
  PlayerData::TotalCoin.Set(1);
  PlayerData::SetBirdShards(0);
  PlayerData::IsHintedFirst.Set(false);
  PlayerData::IsNotRemoveAds.Set(false);
  Client().GetDataPlayFab();
  AwaitServices();
  // Fetching fills TotalCoinData and leaves the live TotalCoin alone until the copy is accepted.
  EXPECT_EQ(PlayerData::TotalCoinData, 700);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 1);

  Client().AcceptGetData();
  AwaitServices();
  EXPECT_EQ(Profile().level, PlayFabManager::kLoginLevel);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 700);
  EXPECT_EQ(PlayerData::BirdShards, 9);
  EXPECT_TRUE(PlayerData::IsHintedFirst.Get());
  // The copy went up before this flag was cleared, and accepting it leaves the flag cleared, so
  // ads removed in the meantime stay removed.
  EXPECT_FALSE(PlayerData::IsNotRemoveAds.Get());
}

TEST_F(Online, APartialCloudCopyLeavesTheRest) {
  Launch();
  PlayerData::TotalCoin.Set(700);
  // A value that is no number does not stop the fields beside it from being read, and an absent
  // one, such as the coins, keeps what the device has.
  CloudCopy::OnDataRecieved({{"Level", "25"}, {"Hint_Number", "many"}, {"remove_ads", "False"}});
  EXPECT_EQ(PlayerData::HighestLevel.Get(), 25);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 700);
  EXPECT_FALSE(PlayerData::IsNotRemoveAds.Get());
}

TEST_F(Online, TheBoardsShowEverybodyOnce) {
  AccountStore others(DataFolder::File("backend.db"));
  const std::string anna = others.FindOrCreate("anna"), nameless = others.FindOrCreate("nameless");
  others.SetDisplayName(anna, "Anna#070302001250411");
  others.SetStatistic(anna, Const::KEY_LEADER_BOARD_HIGH_LEVEL, 80);
  others.SetStatistic(nameless, Const::KEY_LEADER_BOARD_HIGH_LEVEL_WEEKLY, 7);
  LaunchLoggedIn();
  Client().DontAcceptGetData();
  // The second load starts before the first is answered; their rows must not add up to duplicates.
  Client().LoadDataLeaderboard();
  Client().LoadDataLeaderboard();
  auto& race = BullSeyesControlerDataSever::Instance();
  race.SendDataBullSeye(12);
  race.LoadDataBullSeyes();
  EXPECT_FALSE(Client().isDataComplete());
  AwaitServices();

  ASSERT_TRUE(Client().isDataComplete());
  EXPECT_FALSE(PlayFabManager::isLoadDataLeaderBoard);
  // Places count from 0 but Rating from 1: Anna's 80 stands at index 0 with Rating 1, and the
  // player at index 1. Index 2 is null because the nameless account has no total score.
  EXPECT_EQ(Client().myPlace, 1);
  EXPECT_EQ(Client().GetDataByIndex(2, Leaderboards::kTotal), nullptr);
  const Rank& first = *Client().GetDataByIndex(0, Leaderboards::kTotal);
  EXPECT_EQ(std::tie(first.Rating, first.Name, first.AvatarName, first.HighestLevel),
            std::tuple(1, "Anna", "Avatar07", 80));
  const Rank& weekly = *Client().GetDataByIndex(0, Leaderboards::kWeekly);
  // Without a display name the account id is shown, and without a total score the level reads 0.
  EXPECT_EQ(std::tie(weekly.Name, weekly.Score, weekly.HighestLevel), std::tuple(nameless, 7, 0));

  ASSERT_EQ(race.customDataPlayFab.size(), 1);
  EXPECT_EQ(race.myScore, "12");
  EXPECT_EQ(race.myLevel, PlayFabManager::kLoginLevel);
}

TEST_F(Online, ThePlainProfileSendsItsAvatarOnlyAfterALogin) {
  Launch();
  PlayerProfileManager::SendName("Robin");
  PlayerProfileManager::SendAvatar("Avatar05");
  AwaitServices();
  EXPECT_EQ(PlayerData::PlayerName.Get(), "Robin");
  EXPECT_EQ(spy.Calls(Service::Backend, "UpdateDisplayName").size(), 1);
  EXPECT_THAT(spy.Calls(Service::Backend, "UpdateAvatarUrl"), ElementsAre());

  PlayerData::HighestLevel.Set(PlayFabManager::kLoginLevel);
  Client().Login();
  AwaitServices();
  // The same avatar is sent again because the first attempt never reached the backend.
  PlayerProfileManager::SendAvatar("Avatar05");
  AwaitServices();
  EXPECT_EQ(PlayerData::AvatarName.Get(), "Avatar05");
  EXPECT_EQ(AccountStore(DataFolder::File("backend.db")).Profile(Client().myID).avatarUrl,
            "Avatar05");
}

}  // namespace
}  // namespace roost
