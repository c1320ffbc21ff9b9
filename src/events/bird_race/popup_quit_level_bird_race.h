#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class ProcessBullSeye;

/// Warns before a bird race level is quit or replayed: the streak would be lost. The player may
/// pay to play on instead.
class PopupQuitLevelBirdRace : public SingletonPopup<PopupQuitLevelBirdRace> {
 public:
  /// `isCheckReplay`: the level would be played again, rather than left.
  void Show(bool isCheckReplay);
  void ShowSample() override { Show(false); }
  void OnClick();
  void OnClickPlayOn();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
  void Leave();

  Ref<Label> _scores;
  Ref<Label> _describe;
  Ref<Label> _button;
  Ref<Node> _processObj;
  Ref<Node> _scoresObj;
  Ref<ProcessBullSeye> _processBullSeye;
  int _valueCoin = 900;
  int _click = 0;
  bool _isCheckReplay = false;
};

}  // namespace roost
