#pragma once

#include <array>
#include <string>
#include <utility>

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Asks the player three questions: gender, age and how often they do puzzles. Each has an answer
/// for those who would rather not say, and there is no other way out. The third answer sends all
/// three as analytics user properties, keeps them in the player's statistics and marks the survey
/// done. The banner stays away meanwhile.
class PopupSurveyPlayer : public SingletonPopup<PopupSurveyPlayer> {
 public:
  static constexpr int kQuestions = 3;

  /// Whether the player has answered it.
  static bool IsAnswered();

  void Show();
  /// Records an answer and moves on to the next question.
  void OnClickButton(const std::string& question, const std::string& answer,
                     const std::string& trackingValue);
  /// Back to the first question.
  void Reset();

  void ShowSample() override { Show(); }

 private:
  void Bind(Binder& bind) override;
  void Init();
  void OnStart();
  void ShowQuestion();
  void Close();

  Ref<Label> _title;
  std::array<Ref<Node>, kQuestions> _buttonObj;
  Ref<Node> _buttonReset;

  /// The question's name and the answer's tracking value, both lower-cased.
  std::array<std::pair<std::string, std::string>, kQuestions> _surveys;
  /// The question on screen; `kQuestions` once all are answered.
  int _state = 0;
  bool _wasBannerShown = false;
};

}  // namespace roost
