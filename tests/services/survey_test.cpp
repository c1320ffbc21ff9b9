/*
 * Answers the survey popup and checks what is sent as user properties, what is kept in the
 * player's record and what happens to the banner. Most tests call the popup directly on the
 * managers alone, while the last one plays the whole game, as it needs the settings popup. Three
 * answers complete a survey: they are then sent and stored, and the popup hides.
 */
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/max_applovin_manager.h"
#include "services/services_fixture.h"
#include "services/survey/popup_survey_player.h"
#include "support/play.h"

namespace roost {
namespace {

using testing::ElementsAre;

class SurveyTest : public ServicesTest {
 protected:
  PopupSurveyPlayer& Open() {
    PopupSurveyPlayer& survey = PopupSurveyPlayer::Instance();
    survey.Show();
    // Gives the popup a second of frames to finish opening before a test answers.
    AwaitServices(1);
    return survey;
  }

  std::string Question(const PopupSurveyPlayer& survey) const {
    return survey.GetNode().Find("title")->Get<Label>()->PlainText();
  }

  std::vector<std::string> PropertiesSent() const {
    std::vector<std::string> sent;
    for (const char* property : {"user_gender", "user_age", "user_puzzle"}) {
      // The brackets matter: two character pointers cannot be added, so "=" has to join the string
      // first. The result is grouped by property, such as "user_age=0_18", and not ordered by the
      // time of sending.
      for (const std::string& value : ValuesOf(property)) sent.push_back(property + ("=" + value));
    }
    return sent;
  }
};

TEST_F(SurveyTest, OnlyTheLastThreeAnswersAreSentAndKeptInLowerCase) {
  Launch();
  PopupSurveyPlayer& survey = Open();
  survey.OnClickButton("User_Gender", "", "Female");
  survey.OnClickButton("User_Age", "", "18_24");
  EXPECT_EQ(Question(survey), Label::Translate("survey_question_3"));
  // Drops the two answers given so far. "female" and "18_24" must therefore not appear among the
  // properties sent below.
  survey.Reset();
  EXPECT_EQ(Question(survey), Label::Translate("survey_question_1"));
  EXPECT_FALSE(survey.GetNode().Find("buttonReset")->IsActiveSelf());

  survey.OnClickButton("User_Gender", "", "PreferNotToSay");
  survey.OnClickButton("User_Age", "", "0_18");
  survey.OnClickButton("User_Puzzle", "", "Often");
  // Taps while it hides change nothing.
  survey.OnClickButton("User_Puzzle", "", "rarely");
  AwaitServices(1);

  EXPECT_FALSE(PopupSurveyPlayer::IsOpen());
  EXPECT_THAT(PropertiesSent(),
              ElementsAre("user_gender=prefernottosay", "user_age=0_18", "user_puzzle=often"));
  const UserPerformance& record = UserData::Performance;
  // The answers went in as "PreferNotToSay" and "Often", and are kept in lower case.
  EXPECT_EQ(std::tie(record.UserGender, record.UserAge, record.UserPuzzle),
            std::tie("prefernottosay", "0_18", "often"));
  EXPECT_TRUE(PopupSurveyPlayer::IsAnswered());
}

TEST_F(SurveyTest, BringsBackOnlyTheBannerThatWasShowing) {
  Launch(R"({"is_hybrid": false})");
  PlayerData::HighestLevel.Set(30);
  IAAManager::LoadBanner();
  AwaitServices();
  for (const bool wasShown : {false, true}) {
    // Sets the banner's state before the survey opens, as the survey must hide it in both cases
    // and bring it back only in the second.
    wasShown ? IAAManager::ShowBanner(true) : IAAManager::HideBanner(true, true);
    PopupSurveyPlayer& survey = Open();
    EXPECT_FALSE(MaxApplovinManager::IsBannerShown());
    // The third answer ends the survey, and the banner's state is checked once the popup has had
    // time to hide.
    for (const char* question : {"user_gender", "user_age", "user_puzzle"})
      survey.OnClickButton(question, "", "prefernottosay");
    AwaitServices(1);
    EXPECT_EQ(MaxApplovinManager::IsBannerShown(), wasShown);
  }
}

TEST(Survey, IsOfferedInTheSettingsUntilAnswered) {
  Driver game;
  // The number after OnClickButton picks one of the popup's answer buttons: 3 gives
  // "prefernottosay" for the gender and 4 gives it for the puzzle question. Waiting for the Close
  // button at the end makes sure the settings are really up, so that a missing survey button means
  // something.
  ASSERT_TRUE(Play(game, R"(
    pref highest_level 8
    pref KEY_TUTORIAL_TASK 1
    until screen Home
    open PopupSetting
    until button PopupSetting.ShowPopupSurvey
    press PopupSetting.ShowPopupSurvey
    until popup PopupSurveyPlayer
    wait 1
    press PopupSurveyPlayer.OnClickButton 3
    press PopupSurveyPlayer.OnClickButton 5
    press PopupSurveyPlayer.OnClickButton 4
    wait 1
    open PopupSetting
    until button PopupSetting.Close)"));
  EXPECT_THAT(game.Execute("state")["buttons"].ToString(),
              testing::Not(testing::HasSubstr("ShowPopupSurvey")));
  EXPECT_EQ(UserData::Performance.UserGender, "prefernottosay");
  EXPECT_EQ(UserData::Performance.UserPuzzle, "prefernottosay");
}

}  // namespace
}  // namespace roost
