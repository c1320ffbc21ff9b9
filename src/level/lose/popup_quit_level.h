#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Asks, over the continue popup, whether the player really gives up. While the balloon race runs
/// and the lost level would cost its bird a balloon, it shows where the bird stands and what it
/// would lose.
class PopupQuitLevel : public SingletonPopup<PopupQuitLevel> {
 public:
  /// Tells the balloon race of the loss, and goes home.
  static void GiveUp();
  /// Whether giving up now would cost the balloon bird anything.
  static bool IsBalloonAtRisk();

  void OnClickQuit();
  void Close() { Hide(); }
  void ShowSample() override;

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Node> _plainDialog;
  Ref<Node> _raceDialog;
  Ref<Label> _balloonCostTxt;
  Ref<Node> _balloonLost;
  Ref<Node> _balloonFall;
  Ref<Label> _fallStepsTxt;
  Ref<Node> _lifeCost;
  bool _isSample = false;
};

}  // namespace roost
