/*
 * Plays through the settings popup, the community page and the gear menu as a player would, using
 * Driver scripts that press buttons by handler name. Results are read from the stored values, the
 * list of buttons on screen and the calls a ServiceSpy records. The popup tests share one script
 * that ends with the popup open on Home, so whatever shapes the popup must be set before that
 * script runs.
 */
#include <gmock/gmock.h>

#include "data/config/app_config.h"
#include "data/config/web_config.h"
#include "data/player/player_data.h"
#include "data/settings/popup_setting.h"
#include "data/sound/setting_data.h"
#include "level/board/game_manager.h"
#include "platform/ui/text_input.h"
#include "support/outside.h"
#include "support/play.h"

namespace roost {
namespace {

using testing::HasSubstr;
using testing::Not;

// The prefs come before the wait for Home, so the game starts as a level 8 player. Waiting for the
// Close button makes sure the popup can be pressed.
constexpr char kOpenSettings[] = R"(
  pref highest_level 8
  pref KEY_TUTORIAL_TASK 1
  until screen Home
  open PopupSetting
  until button PopupSetting.Close)";

std::string Buttons(Driver& game) { return game.Execute("state")["buttons"].ToString(); }

TEST(Settings, ShowsNoButtonThatLeadsNowhere) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenSettings));
  for (const char* handler : {"Home", "ShowPopupRate", "OnClickJoin", "LoadAndShow", "Hack"}) {
    EXPECT_THAT(Buttons(game), Not(HasSubstr(std::string("PopupSetting.") + handler)));
  }
}

TEST(Settings, VibrationBuzzesOnlyWhenSwitchedOn) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenSettings));
  const ServiceSpy spy;
  // Vibration starts switched on, so the first press turns it off without a buzz and the second
  // turns it on with one.
  for (const bool on : {false, true}) {
    ASSERT_TRUE(Play(game, "press PopupSetting.ClickVibration"));
    EXPECT_EQ(SettingData::Instance().VIBRATE(), on);
    EXPECT_EQ(spy.Calls(Service::Vibration, "Vibrate").size(), on ? 1 : 0);
  }
}

TEST(Settings, TheDeveloperPanelWorksOnlyWhenEnabled) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenSettings));
  PopupSetting& popup = PopupSetting::Instance();
  const auto levelAfter = [&](const char* typed) {
    popup.GetNode().FindInChildren<TextInput>()->SetText(typed);
    popup.HackButtonSetLevel();
    return PlayerData::HighestLevel.Get();
  };

  const int coins = PlayerData::TotalCoin.Get();
  // The panel is still disabled, so neither the coins nor the typed 50 may change anything.
  popup.HackAddCoin();
  EXPECT_EQ(PlayerData::TotalCoin.Get(), coins);
  EXPECT_EQ(levelAfter("50"), 8);

  AppConfig::Instance().IsHack = true;
  // Text that is no number leaves level 8 alone, while numbers are brought into range: -3 becomes
  // 1 and 9000 becomes 5000.
  EXPECT_EQ(levelAfter("ten"), 8);
  EXPECT_EQ(levelAfter("-3"), 1);
  EXPECT_EQ(levelAfter("9000"), 5000);
}

TEST(Settings, ACommunityPagePaysOnceAndReportsItsSource) {
  Driver game;
  // Only this address is set, so the page offers Discord and no Facebook button.
  WebConfig::Instance().DiscordURL = "https://example.org/flock";
  ASSERT_TRUE(Play(game, kOpenSettings));
  ASSERT_TRUE(Play(game, R"(
    press PopupSetting.OnClickJoinCommunity
    until button PopupJoinCommunity.ButtonDiscord)"));
  EXPECT_THAT(Buttons(game), Not(HasSubstr("ButtonFaceBook")));

  const int coins = PlayerData::TotalCoin.Get();
  const ServiceSpy spy;
  ASSERT_TRUE(Play(game, R"(
    press PopupJoinCommunity.ButtonDiscord
    expect pref community_discord 0
    press PopupJoinCommunity.ButtonDiscord
    wait 1)"));
  // The two presses open the browser twice but pay the 100 coins once.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), coins + 100);
  EXPECT_EQ(spy.Calls(Service::Browser, "Open").size(), 2);
  std::string reported;
  for (const Json& event : spy.Calls(Service::Analytics, "LogEvent")) reported += event.ToString();
  EXPECT_THAT(reported, HasSubstr("JoinCommunity"));
}

TEST(GearMenu, PausesTheLevelAndIgnoresATapWhileItTurns) {
  Driver game;
  // The second press comes while the gear still turns. Were it not ignored, it would close the
  // menu again and the level would not be paused.
  ASSERT_TRUE(Play(game, R"(
    level 6
    until board
    press SettingGamePlay.ShowHintSelect
    press SettingGamePlay.ShowHintSelect
    wait 1)"));
  EXPECT_EQ(GameManager::Instance().StateGame(), StateGame::PAUSE);

  // Closing the popup returns to the gear menu, which needs its own press before play goes on.
  ASSERT_TRUE(Play(game, R"(
    press SettingGamePlay.MuteMusic
    press UIManager.ShowPopupSetting
    until button PopupSetting.Home
    press PopupSetting.Close
    until button SettingGamePlay.ShowHintSelect
    press SettingGamePlay.ShowHintSelect 1
    wait 1)"));
  EXPECT_FALSE(SettingData::Instance().MUSIC());
  EXPECT_EQ(GameManager::Instance().StateGame(), StateGame::PLAYING);
  EXPECT_THAT(Buttons(game), Not(HasSubstr("MuteMusic")));
}

}  // namespace
}  // namespace roost
