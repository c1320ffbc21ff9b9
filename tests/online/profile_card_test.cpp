/*
 * Plays the profile editor and card through the real screens: a script presses buttons by method
 * name, and the checks then compare the saved profile, the texts on screen and the backend's
 * account. A profile that was never saved makes the home avatar open the editor, a saved one makes
 * it open the card, and the tests lean on that difference to reach the popup they need. The game
 * and the tests' own AccountStore share one backend.db, so each sees what the other wrote.
 */
#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "economy/quiet_home.h"
#include "online/backend/play_fab_manager.h"
#include "online/card/popup_edit_profile.h"
#include "online/card/popup_profile.h"
#include "online/profile/profile_player_manager.h"
#include "online/profile/string_help.h"
#include "platform/outside/backend/account_store.h"
#include "platform/ui/text_input.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::HasSubstr;

// Holds one game with a backend file of its own, so names taken in one test are free in the next.
class ProfileCard : public testing::Test {
 protected:
  /// Opens the editor from the home screen's avatar, as a player who never saved a profile.
  void OpenEditor() {
    ReachQuietHome(game, 25);
    ASSERT_TRUE(
        Play(game, "press HomeManager.OnClickProfilePlayer\n until popup Popup_EditProfile"));
  }

  // Taps the field first so that it has the focus. The name goes into a script line, so spaces at
  // its ends need quotes around it, as in "\" Robin  \"".
  void TypeName(const std::string& name) {
    const Node& field = *Popup_EditProfile::Instance().GetNode().Find("nameField");
    game.Tap(field.WorldRect().Center());
    ASSERT_TRUE(Play(game, "type " + name + "\n wait 0.2"));
  }

  std::string Texts() { return game.Execute("state")["texts"].ToString(); }
  static UserDataProfile& Profile() { return ProfilePlayerManager::Instance().userProfile; }

  // The folder is declared before the game because the game's initializer asks it for a path; it
  // is also destroyed after the game.
  TempFolder temp;
  Driver game{{.backend = temp.File("backend.db")}};
};

TEST_F(ProfileCard, SavesANameAvatarAndFrameThatOtherPlayersThenSee) {
  OpenEditor();
  TypeName("\" Robin  \"");
  // The fifth avatar is open from level 3; on the frame tab, the second from level 20.
  ASSERT_TRUE(
      Play(game,
           "press Profile_ChosseBtn.OnClick 4\n press Popup_EditProfile.OnClickTabButton 1\n"
           " wait 0.2\n press Profile_ChosseBtn.OnClick 1\n"
           " press Popup_EditProfile.OnClickSaveProfileBtn\n until popup Popup_Profile\n wait 1"));
  // The spaces typed around the name are trimmed before it is saved.
  EXPECT_EQ(Profile().VisibleName(), "Robin");
  // Buttons count from 0, so pressing 4 gives Avatar05 and pressing 1 on the frame tab gives
  // Frame02. Level 25 is enough for both.
  EXPECT_EQ(std::tie(Profile().avatar, Profile().frame), std::tuple("Avatar05", "Frame02"));
  EXPECT_TRUE(UserData::Performance.IsProfileSaved);
  EXPECT_THAT(Texts(), HasSubstr("Robin"));

  AccountStore backend(temp.File("backend.db"));
  const std::string packed = backend.Profile(PlayFabManager::Instance().myID).displayName;
  EXPECT_EQ(StringHelp::GetNameInGame(packed), "Robin");
  EXPECT_EQ(StringHelp::GetAvatarInGame(packed), "Avatar05");
  EXPECT_EQ(StringHelp::GetFrameInGame(packed), "Frame02");

  // Once saved, the home avatar opens the card itself.
  ASSERT_TRUE(Play(game,
                   "press Popup_Profile.Close\n wait 1\n press HomeManager.OnClickProfilePlayer\n"
                   " until popup Popup_Profile"));
}

TEST_F(ProfileCard, AFrameEarnedWithThePassIsWornFromItsLevel) {
  ReachQuietHome(game, 45);
  // The pass alone does not open the frame: at level 45 the button answers with the level it
  // needs.
  ProfilePlayerManager::Instance().SetGoldenPass(true);
  // The pass's frame is the seventh, which needs level 120 as its place in the list says.
  constexpr char kChooseIt[] =
      "press HomeManager.OnClickProfilePlayer\n until popup Popup_EditProfile\n"
      " press Popup_EditProfile.OnClickTabButton 1\n wait 0.2\n"
      " press Profile_ChosseBtn.OnClick 6\n wait 0.2\n";
  ASSERT_TRUE(Play(game, kChooseIt));
  EXPECT_THAT(Texts(), HasSubstr("Unlocks at level 120"));
  ASSERT_TRUE(Play(game,
                   "press Popup_EditProfile.OnClickCloseBtn\n until popup Popup_Profile\n"
                   " press Popup_Profile.Close\n wait 1"));
  // Closing the editor discards the choice and does not count as a save, so the home avatar opens
  // the editor again when the script is replayed below.
  EXPECT_EQ(Profile().frame, "Frame01");

  // Exactly 120, to show that the required level itself is enough.
  PlayerData::HighestLevel.Set(120);
  ASSERT_TRUE(Play(game, std::string(kChooseIt) + " press Popup_EditProfile.OnClickSaveProfileBtn\n"
                                                  " until popup Popup_Profile"));
  EXPECT_EQ(Profile().frame, "Frame07");
}

TEST_F(ProfileCard, RefusesANameThatBreaksTheRulesOrThatAnotherPlayerHolds) {
  OpenEditor();
  const std::string before = Profile().playerName;
  struct Case {
    const char* typed;
    const char* toast;
  };
  // Spaces count towards the upper limit but not the lower one. "Robin Hood" has nine letters and
  // is refused as ten characters, while "B o" is three characters long once trimmed and is refused
  // for its two letters.
  for (const auto& [typed, toast] : {Case{"Bo", "3 to 9 characters"}, Case{"Robin Hood", "3 to 9"},
                                     Case{"\"   \"", "3 to 9"}, Case{"\" B o \"", "3 to 9"}}) {
    TypeName(typed);
    ASSERT_TRUE(Play(game, "press Popup_EditProfile.OnClickSaveProfileBtn\n wait 0.3"));
    EXPECT_THAT(Texts(), HasSubstr(toast)) << typed;
    EXPECT_TRUE(Popup_EditProfile::IsOpen()) << typed;
  }
  // The # separates the name from the packed fields behind it, so a name holding one could not be
  // read back. The whole input is turned away, not just that character.
  TypeName("Robin#1");
  EXPECT_EQ(Popup_EditProfile::Instance().PlayerName(), "") << "the field takes no such character";

  // Another account already holds the name, though with another avatar than this save's.
  AccountStore others(temp.File("backend.db"));
  // The two packed texts differ in their avatar digits, so comparing whole display names would
  // miss the clash; the name part has to be compared.
  ASSERT_TRUE(others.SetDisplayName(
      others.FindOrCreate("other"),
      StringHelp::GetNameToSave("Robin", "Avatar09", "Frame01", "Theme1", "3", "1", "0")));
  TypeName("Robin");
  ASSERT_TRUE(Play(game, "wait 3\n press Popup_EditProfile.OnClickSaveProfileBtn\n wait 0.4"));
  EXPECT_THAT(Texts(), HasSubstr("Another player has that name"));
  // A refused save must leave the old profile whole, with the editor open for another try.
  EXPECT_EQ(Profile().playerName, before);
  EXPECT_TRUE(Popup_EditProfile::IsOpen());
  EXPECT_FALSE(UserData::Performance.IsProfileSaved);
}

}  // namespace
}  // namespace roost
