/*
 * Asks the player three questions in turn and hands the answers on only once all three are given.
 * Show notes the banner, hides it and wires the answer buttons to OnClickButton; each tap stores a
 * pair in _surveys at index _state and moves _state on, and the third calls Close, which sends and
 * keeps the answers. _state runs from 0 to 3, where 3 means finished, and Reset takes it back to
 * 0.
 */
#include "services/survey/popup_survey_player.h"

#include <algorithm>
#include <cctype>

#include "data/hub/data_manager.h"
#include "data/player/user_data.h"
#include "data/sound/sound_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/max_applovin_manager.h"
#include "services/analytics/global_event_manager.h"
#include "services/survey/button_data.h"

namespace roost {
namespace {

// Index i means the same question here, in kKeepers, in _buttonObj and in _surveys, so their
// orders must change together.
constexpr std::array<const char*, PopupSurveyPlayer::kQuestions> kQuestionKeys{
    "survey_question_1", "survey_question_2", "survey_question_3"};

/// Where each answer is kept in the statistics. Only the last saves, with all three in it.
constexpr std::array<void (*)(std::string, bool), PopupSurveyPlayer::kQuestions> kKeepers{
    &UserData::UpdateUserGender, &UserData::UpdateUserAge, &UserData::UpdateUserPuzzle};

std::string Lowered(std::string text) {
  // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
  // char can hold in UTF-8 text.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
  });
  return text;
}

}  // namespace

ROOST_COMPONENT(PopupSurveyPlayer);

bool PopupSurveyPlayer::IsAnswered() { return DataManager::UserTutorialData.isShowTutSurvey; }

void PopupSurveyPlayer::Bind(Binder& bind) {
  bind.Field("title", _title);
  bind.Field("question1", _buttonObj[0]);
  bind.Field("question2", _buttonObj[1]);
  bind.Field("question3", _buttonObj[2]);
  bind.Field("buttonReset", _buttonReset);
  bind.Handler("Reset", &PopupSurveyPlayer::Reset);
}

void PopupSurveyPlayer::Show() {
  // Only the banner that was up comes back afterwards.
  _wasBannerShown = MaxApplovinManager::IsBannerShown();
  // Must follow the line above, which would otherwise find the banner already hidden.
  IAAManager::HideBanner(true, true);
  Init();
  BasePopup::Show();
}

void PopupSurveyPlayer::Init() {
  OnStart();
  for (ButtonData* data : GetNode().FindAll<ButtonData>()) {
    auto* button = data->GetNode().Get<Button>();
    if (!button) continue;
    button->onClick.Add(this, "OnClickButton", [this, data = Ref<ButtonData>(data)] {
      if (data) OnClickButton(data->question, data->answer, data->trackingValue);
    });
  }
}

void PopupSurveyPlayer::OnStart() {
  _state = 0;
  ShowQuestion();
}

void PopupSurveyPlayer::ShowQuestion() {
  _title->SetKey(kQuestionKeys.at(_state));
  for (int i = 0; i < kQuestions; ++i) _buttonObj.at(i)->SetActive(i == _state);
  _buttonReset->SetActive(_state > 0);
}

void PopupSurveyPlayer::OnClickButton(const std::string& question, const std::string& /*answer*/,
                                      const std::string& trackingValue) {
  // A tap while the popup hides would run past the last question.
  if (_state >= kQuestions) return;
  // Overwrites what an earlier pass left, so after a Reset the latest tap for each question
  // counts.
  _surveys.at(_state) = {Lowered(question), Lowered(trackingValue)};
  ++_state;
  if (_state < kQuestions) {
    ShowQuestion();
  } else {
    Close();
  }
}

void PopupSurveyPlayer::Reset() {
  SoundManager::Instance().PlayUIButtonClick();
  OnStart();
}

void PopupSurveyPlayer::Close() {
  for (int i = 0; i < kQuestions; ++i) {
    const auto& [property, value] = _surveys.at(i);
    if (GlobalEventManager::EvtUpdateUserProperties.HasHandlers())
      GlobalEventManager::EvtUpdateUserProperties(property, value);
    kKeepers.at(i)(value, i == kQuestions - 1);
  }
  // Without the button, no tap during the hide can set _state back to 0 and start the questions
  // again.
  _buttonReset->SetActive(false);
  DataManager::SetSurveyPlayer();
  Hide([wasBannerShown = _wasBannerShown] {
    if (wasBannerShown) IAAManager::ShowBanner(true);
  });
}

}  // namespace roost
