/*
 * Plays several devices against one backend to check what a social login does with two sets of
 * progress. A new account takes the device's progress silently; an account that already holds some
 * opens PopupAcount, where AcceptGetData brings the online progress to the device and
 * DontAcceptGetData sends the device's up. Until that choice is made, nothing may overwrite the
 * account, not even after a restart. Games that follow one another each play inside InOwnRun, and
 * only the files in the temporary folder carry over between them.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "data/player/player_data.h"
#include "economy/quiet_home.h"
#include "framework/toasts/noti.h"
#include "home/collection/bird_skin_manager.h"
#include "online/backend/play_fab_manager.h"
#include "online/social/facebook_login_manager.h"
#include "online/social/popup_acount.h"
#include "online/social_sheet.h"
#include "platform/core/format.h"
#include "platform/outside/backend/account_store.h"
#include "platform/ui/label.h"
#include "support/outside.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The folder name given to Game stands for a device: a new name is a new device, and a name used
// again is the same device started later with its saved data.
class SocialLogin : public testing::Test {
 protected:
  /// A game of its own on the shared backend, at that level with those coins.
  Driver Game(const std::string& folder) {
    return Driver({.data = temp.File(folder), .backend = temp.File("backend.db")});
  }

  static void Arrive(Driver& game, int level, int coins) {
    ASSERT_TRUE(Play(game, Format("pref TotalCoin {0}", coins)));
    ReachQuietHome(game, level);
  }

  static std::string Texts(Driver& game) { return game.Execute("state")["texts"].ToString(); }

  /// Logs in with the account "Sam", which holds the progress of a level-31 player.
  void MakeSam() {
    // The account is new at this point, so its login uploads level 31 and 4321 coins without a
    // question. Later games then find progress that differs from their own.
    ASSERT_TRUE(InOwnRun([&] {
      Driver sam = Game("sam");
      Arrive(sam, 31, 4321);
      LogInAs(sam, "Sam");
    }));
  }

  /// A level-23 game logs in as Sam while the backend answers late.
  static void LogInAsSamSlowly(Driver& game) {
    // The game reaches home before the backend is slowed, so the delay falls on the login and not
    // on the start.
    Arrive(game, 23, 100);
    ASSERT_TRUE(Play(game, "service backend slow"));
    LogInAs(game, "Sam");
  }

  /// The progress online of the account logged in.
  CloudData Online() {
    // Opens the store and looks up myID on every call, so the answer follows whichever account is
    // logged in at that moment.
    return AccountStore(temp.File("backend.db")).Data(PlayFabManager::Instance().myID);
  }

  /// Each toast that comes up in the next `seconds`, in order.
  static std::vector<std::string> ToastsFor(Driver& game, double seconds) {
    // The toast is sampled four times a second, so ten seconds take 40 looks. One that comes and
    // goes between two looks is missed.
    constexpr double kLook = 0.25;
    std::vector<std::string> toasts;
    for (double run = 0; run < seconds; run += kLook) {
      EXPECT_TRUE(Play(game, Format("wait {0}", kLook)));
      const Noti& noti = Noti::Instance();
      const std::string shown = noti.GetNode().Find("notiContent")->Get<Label>()->Text();
      // The label is read even when no toast is up, hence the check that one is showing. A text
      // equal to the last one noted is taken as the same toast still standing, so two equal toasts
      // in a row count once.
      if (noti.IsNotiShowing() && (toasts.empty() || toasts.back() != shown))
        toasts.push_back(shown);
    }
    return toasts;
  }

  TempFolder temp;
};

TEST_F(SocialLogin, TheSecondGameChoosesBetweenItsProgressAndTheFirstOnes) {
  ASSERT_TRUE(InOwnRun([&] {
    Driver first = Game("first");
    Arrive(first, 30, 4321);
    LogInAs(first, "Robin");
    // A new account holds nothing, so the device's progress goes up without a question.
    EXPECT_THAT(Texts(first), HasSubstr("Logged in!"));
    EXPECT_TRUE(FacebookLoginManager::isLogin);
    EXPECT_FALSE(PopupAcount::IsOpen());
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver second = Game("second");
    Arrive(second, 25, 100);
    LogInAs(second, "Robin");
    ASSERT_TRUE(Play(second, "until button PopupAcount.AcceptGetData"));
    const std::string texts = Texts(second);
    // The choice shows both sides: the account's level 30 with its coins, and this device's level
    // 25.
    EXPECT_THAT(texts, HasSubstr("Level 30"));
    EXPECT_THAT(texts, HasSubstr("4,321"));
    EXPECT_THAT(texts, HasSubstr("Level 25"));
    ASSERT_TRUE(Play(second, "press PopupAcount.AcceptGetData\n wait 3\n until screen Home"));
    // Accepting replaces the device's level 25 and 100 coins with the account's.
    EXPECT_EQ(PlayerData::HighestLevel.Get(), 30);
    EXPECT_EQ(PlayerData::TotalCoin.Get(), 4321);
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver third = Game("third");
    Arrive(third, 22, 700);
    LogInAs(third, "Robin");
    ASSERT_TRUE(Play(third,
                     "until button PopupAcount.DontAcceptGetData\n"
                     " press PopupAcount.DontAcceptGetData\n wait 2"));
    EXPECT_EQ(PlayerData::HighestLevel.Get(), 22);
    const CloudData kept =
        AccountStore(temp.File("backend.db")).Data(PlayFabManager::Instance().myID);
    // Declining overwrites the account even though 22 is lower than its 30: the player's choice
    // decides, not the higher level.
    EXPECT_EQ(kept.at(Const::KEY_LEVEL), "22");
  }));
}

TEST_F(SocialLogin, AfterALogOutTheNextAccountWithProgressIsAskedAbout) {
  // Each account gets its progress from a device of its own, so both hold something by the time
  // the shared device logs in.
  for (const auto& [folder, name, level] :
       {std::tuple{"robin", "Robin", 30}, {"wren", "Wren", 40}}) {
    ASSERT_TRUE(InOwnRun([&] {
      Driver other = Game(folder);
      Arrive(other, level, 900);
      LogInAs(other, name);
    }));
  }
  ASSERT_TRUE(InOwnRun([&] {
    Driver game = Game("device");
    Arrive(game, 22, 100);
    LogInAs(game, "Robin");
    ASSERT_TRUE(
        Play(game,
             "until button PopupAcount.DontAcceptGetData\n"
             " press PopupAcount.DontAcceptGetData\n wait 2\n"
             " press HomeManager.OnCLickSetting\n until button PopupSetting.OnClickUseProfile\n"
             " press PopupSetting.OnClickUseProfile\n until button PopupInfor.OnClickLogOut\n"
             " press PopupInfor.OnClickLogOut\n wait 3\n press PopupSetting.Close\n wait 1"));
    EXPECT_FALSE(FacebookLoginManager::isLogin);
    // Another account: the device's progress must not replace its own unasked.
    LogInAs(game, "Wren");
    ASSERT_TRUE(Play(game, "until button PopupAcount.DontAcceptGetData"));
    // Read while the question still stands. Had the choice made for Robin carried over to Wren,
    // the 40 would already be a 22.
    const CloudData online =
        AccountStore(temp.File("backend.db")).Data(PlayFabManager::Instance().myID);
    EXPECT_EQ(online.at(Const::KEY_LEVEL), "40");
  }));
}

TEST_F(SocialLogin, AFailedOrCancelledLoginKeepsTheDeviceAccount) {
  Driver game = Game("only");
  Arrive(game, 25, 100);
  // Copied before any attempt, since a login that goes through would change myID to the social
  // account's.
  const std::string deviceId = PlayFabManager::Instance().myID;
  ASSERT_TRUE(Play(game, "service social fail"));
  PressLogIn(game);
  EXPECT_THAT(Texts(game), HasSubstr("The login did not work"));
  ASSERT_TRUE(Play(game, "service social ok\n wait 3"));
  // PressLogIn stops at the network's sheet, where LogInAs would go on to fill it in, so the sheet
  // can be cancelled here.
  PressLogIn(game);
  ASSERT_TRUE(Play(game, "press LocalSocialLogin.Cancel\n wait 2"));
  EXPECT_EQ(PlayFabManager::Instance().myID, deviceId);
  EXPECT_FALSE(FacebookLoginManager::isLogin);
}

TEST_F(SocialLogin, ASlowBackendStillAsksAndAFailingOneIsToldAfterTheLogin) {
  MakeSam();
  ASSERT_TRUE(InOwnRun([&] {
    Driver slow = Game("slow");
    LogInAsSamSlowly(slow);
    // The server's progress comes seconds after the login, and the choice waits for it.
    ASSERT_TRUE(Play(slow, "until button PopupAcount.AcceptGetData"));
    EXPECT_TRUE(FacebookLoginManager::isLogin);
    // The device stands at level 23, so a 31 online shows that nothing was uploaded while the
    // choice is open.
    EXPECT_EQ(Online().at(Const::KEY_LEVEL), "31");
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver failing = Game("failing");
    LogInAsSamSlowly(failing);
    // The login holds, and then the server's progress never comes.
    ASSERT_TRUE(Play(failing, "service backend fail"));
    // Exactly these two toasts in this order: the login succeeds first, and the failure is told
    // once the progress cannot be fetched.
    EXPECT_THAT(ToastsFor(failing, 10),
                ElementsAre(HasSubstr("Logged in!"), HasSubstr("The login did not work")));
    // The login held for a while, but without the server's progress there is nothing to choose
    // from, so it is taken back.
    EXPECT_FALSE(FacebookLoginManager::isLogin);
    EXPECT_FALSE(PopupAcount::IsOpen());
  }));
}

TEST_F(SocialLogin, AChoiceThatAKillInterruptedIsAskedAgainBeforeAnythingGoesUp) {
  MakeSam();
  ASSERT_TRUE(InOwnRun([&] {
    Driver device = Game("device");
    Arrive(device, 23, 100);
    LogInAs(device, "Sam");
    ASSERT_TRUE(Play(device, "until button PopupAcount.AcceptGetData"));
    // The run ends here as a kill would end it.
  }));
  ASSERT_TRUE(InOwnRun([&] {
    // The same folder as in the run before, so the unanswered choice has to come from the device's
    // saved data.
    Driver device = Game("device");
    // In place before the first step is played, so the spy also covers the eight seconds at home,
    // besides the two saves made by hand below.
    ServiceSpy spy;
    ASSERT_TRUE(Play(device, "until screen Home\n wait 8"));
    // What sends the skins and the level up at other times.
    BirdSkinManager::Save();
    PlayFabManager::Instance().SaveAppearance();
    ASSERT_TRUE(Play(device, "wait 1"));
    EXPECT_THAT(spy.Calls(Service::Backend, "UpdateUserData"), IsEmpty());
    EXPECT_THAT(spy.Calls(Service::Backend, "UpdateStatistic"), IsEmpty());
    EXPECT_EQ(Online().at(Const::KEY_LEVEL), "31");
    ASSERT_TRUE(PopupAcount::IsOpen());
    // The welcome gift comes over the choice, which waits beneath it.
    ASSERT_TRUE(Play(device,
                     "press PopupGiftAway.GetFree\n until button PopupAcount.AcceptGetData\n"
                     " press PopupAcount.AcceptGetData\n wait 3\n until screen Home"));
    EXPECT_EQ(PlayerData::HighestLevel.Get(), 31);
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver device = Game("device");
    ASSERT_TRUE(Play(device, "until screen Home\n wait 5"));
    // Once answered, the choice is not asked again on the next start, and the accepted level is
    // still there.
    EXPECT_FALSE(PopupAcount::IsOpen());
    EXPECT_EQ(PlayerData::HighestLevel.Get(), 31);
  }));
}

}  // namespace
}  // namespace roost
