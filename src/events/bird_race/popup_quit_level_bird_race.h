#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class ProcessBullSeye;

/// Warns, over the continue popup, before a bird race level is quit or replayed: the streak would
/// be lost. After a loss the player may pay to play on instead; before one, closing plays on.
class PopupQuitLevelBirdRace : public SingletonPopup<PopupQuitLevelBirdRace> {
 public:
  /// `isCheckReplay`: the level would be played again, rather than left.
  void Show(bool isCheckReplay);
  /// As after a loss, with the play-on.
  void ShowSample() override;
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
  Ref<Node> _buttonObj;
  Ref<ProcessBullSeye> _processBullSeye;
  int _valueCoin = 900;
  int _click = 0;
  bool _isCheckReplay = false;
};

}  // namespace roost
