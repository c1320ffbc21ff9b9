#pragma once

#include <string>

#include "platform/layout/template.h"

namespace roost {

class ClipPlayer;
class Label;

/// The level's budget of moves or seconds. It shows what is left, takes in what is bought, and
/// starts the loss when nothing remains.
class UiLimitMode : public Component {
 public:
  /// Shows the moves that are left.
  void DisplayMoveLimit(int value);
  /// Each flies that much more in, and holds the level until it has arrived.
  void UpdateMoveLimit(int value);
  void DisplayTimeLimit(int value);

 private:
  /// At or below these, the number changes its colour.
  struct Thresholds {
    int warning;
    int danger;
  };
  static constexpr Thresholds kMoveThresholds{10, 5};
  static constexpr Thresholds kTimeThresholds{30, 20};

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  void OnDestroy() override { StopTicking(); }

  void SetColor(int value, Thresholds thresholds);
  void SetNumber(const std::string& text);
  void SetTextTime(int value);
  Steps WaitDisplayTimeLimit(int value);
  void StopTicking();
  void GetNumberLimit(const Template& icon, Action callBack);
  Steps Dim();

  Ref<Node> _parenTras;
  Ref<ClipPlayer> _tranparent;
  Ref<Node> _displayMode;
  Ref<Label> _numberLimit;
  Template _moveLimitTemplate;
  Template _timeLimitTemplate;
  std::string _colorNormalCode = "1B467B";
  std::string _colorWarningCode = "FF7100";
  std::string _colorDangerCode = "FF0000";
  /// Seconds from a spent budget to the banner, and of one tick.
  float _duration = 0.5;
  float _delayTime = 1;

  std::string _limitColor = _colorNormalCode;
  int _timeLimit = 0;
  bool _isWarning = false;
};

}  // namespace roost
