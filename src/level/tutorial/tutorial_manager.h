#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

class AttentionController;
class ClipPlayer;
class Label;
class Tube;
class TutorialHand;

/// Teaches the puzzle on the board itself, with a message panel and a pointing hand: the three
/// guided waves of level 1, cages, longer branches and the hint. The level calls it at fixed
/// moments.
class TutorialManager : public SingletonComponent<TutorialManager> {
 public:
  /// The second step of level 1 has been shown.
  bool step2Done = false;
  /// The hand of level 2 has been dismissed.
  bool step2_1 = false;

  /// Says what there is to say about a wave after the first, which has just been dealt.
  void BeginWave(int wave);

  // Level 1

  /// The gate of the first wave: lets through only the tap that the hand asks for, and moves on.
  bool AcceptsFirstWaveTap(const Tube& branch);
  void Tut1Step2();
  void Tut1Step3() { Explain("tut_gameplay_3"); }
  void Tut1Step4() { Explain("tut_gameplay_4"); }
  void Tut1Step5() { Explain("tut_gameplay_6"); }
  /// In the second wave, marks each branch by whether the lifted run may land on it.
  void NotiCheckCanMoveTut();
  void ActiveNotiCheckCanMoveTut(bool value) { _canShowNotiCheckMoveTut = value; }

  // Later levels

  void Tut2Step1();
  void Tut2Step1_2();
  void TutHandLv3();
  void HideTutorialBirdCage();
  /// Points out, once each, that a wave's branches hold five or six birds.
  void ShowTutorialBirdSlotNumber();

  // Boosters

  /// Acts out a move that only the hint allows.
  void HintTutorial();
  void FinishHint() { DeativeHand(); }
  void HideHinSecond();
  void HideTapHint();
  void DisplayHandInHintTutorial();
  void TutBack();
  void TutMoreBranch();
  void HideTutMoreBrach();

  // The hand and the panel

  void DeativeHand();
  /// Hides the hand in a moment.
  void HideTutorialHand();
  void StopMoveHand();
  void HideTutorialText();
  void HideTutorial();
  /// Types `endValue` into the label.
  static void ChangeText(const std::string& endValue, Label& textDialog);

  // Popups

  /// Unless the player has seen it.
  static void DisplayHowToPlay();
  static void OnClickHowToPlay();
  static void ShowTutGameLoop();
  static void ShowPopupTutGameToot();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { Run(Begin()); }

  Steps Begin();
  void Tut1Step1();
  void ShowTutorialBirdCage();
  static void ShowTutModeGame();

  void Say(std::string_view key);
  /// Says it, and takes the hand away.
  void Explain(std::string_view key);
  void PlaceHandOnBranch(int index);
  void ShowLevel2HandAfter(float delay);
  void PlacePointerOn(const Node& button);

  void ShowAttention();
  void HideTutAttention();

  Ref<ClipPlayer> _tutorialMessage;
  Ref<Label> _tut1Text;
  Ref<TutorialHand> _hand;
  /// The second pointer, for the bottom buttons.
  Ref<Node> _positionHand;
  Ref<Node> _btnBack;
  Ref<Node> _btnMoreBranch;
  Ref<Node> _btnHint;
  Template _attentionTemplate;
  Vec2 _attentionPos;

  Ref<Tube> _currentBranch;
  Ref<AttentionController> _attentionController;
  StepsHandle _handComing;
  bool _canShowNotiCheckMoveTut = true;
  bool _isExplainingCage = false;
};

}  // namespace roost
