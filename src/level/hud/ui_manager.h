#pragma once

#include <vector>

#include "framework/singleton.h"
#include "platform/core/color.h"

namespace roost {

class Button;
class ButtonRow;
class ClipPlayer;
class DriftingSky;
class Label;
class ProcessWaveController;
class SideTab;
class Tube;

/// Everything around the board: the top bar, the bottom row of buttons, the offers and labels that
/// slide in from the sides, and the hint panel.
class UIManager : public SingletonComponent<UIManager> {
 public:
  /// The screen is so low that the board makes way for the hint panel.
  bool IsResolution = true;

  // The top bar

  void UpdateLevelText();
  void HideTopMenu();
  /// Shows the festival's title block during the moon festival, else the plain one.
  void UpdateLevelInfo();
  void ActiveTagLv(int index);
  void DisplayWave(int sumWave);
  void ActiveNextWave(int wave);

  // The bottom row

  /// Sends the row away.
  void HideButton();
  void ShowReplayButton();
  /// Shows the hint button, with its stock.
  void SecquenceButtonHint();
  /// Shows the extra-branch button, and the stocks of that and the undo.
  void SecquenceButonShow();
  /// Hides the tutorial's pointer over the row.
  void TurnOffTus() { _tutorialPointer->SetActive(false); }
  void OnActiveButton(bool value);

  void ShowHint();
  void HideHint();

  // What slides in from the sides

  void HandleButtonRemoveCage(bool show);
  void HandleButtonAddBranch(bool show);
  /// `boosterBranch` is null while there is no growing branch.
  void HandleTextButtonAddBranch(const Tube* boosterBranch);
  /// Warns that the moves are running out, once a level.
  void HandleLabelLastMoves();
  void ShowButtonSkipTutorial(bool show);

  void ShowPatchButton(bool show) { _patchButton->SetActive(show); }
  void AnimSkyandBirdFly();

  // Buttons

  void ShowPopupSetting();
  void ClickOnFirstTryReward();
  void OpenTutorialMoves();
  void ClickOnHiddenUITop();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  void BringInButtons();
  Steps DimUndoWhileUseless();
  void ColourTitle();
  void ShiftBoard(bool up);
  Steps PutHintAway();
  /// Shows the offers that apply to the board as it now is.
  void UpdateOffers();

  Ref<Node> _top;
  Ref<Node> _bottom;
  Ref<Node> _hiddenTop;
  std::vector<Ref<Node>> _topItems;
  Ref<Node> _home;
  Ref<Node> _help;
  Ref<Node> _levelInfo;
  Ref<Node> _levelInfoMoonFestival;
  Ref<Label> _levelText;
  Ref<Label> _tagLevel;
  Ref<ProcessWaveController> _processWayController;
  Color _colorInDark;
  Color _colorInLight;

  Ref<ButtonRow> _row;
  std::vector<Ref<Button>> _buttons;
  Ref<Node> _tutorialPointer;
  Ref<Node> _patchButton;
  Ref<DriftingSky> _sky;

  Ref<ClipPlayer> _hint;
  Ref<Node> _branchContainer;
  float _boardRestingY = 0;
  float _boardShift = 100;
  bool _showHintTutorial = false;
  StepsHandle _hintLeaving;

  Ref<SideTab> _buttonRemoveCage;
  Ref<SideTab> _buttonAddBranch;
  Ref<Label> _textButtonAddBranch;
  /// Holds that button's place in the row until its level.
  Ref<Node> _addBranchLock;
  Ref<SideTab> _labelLastMoves;
  Ref<Label> _textLastMoves;
  Ref<SideTab> _buttonSkipTutorial;
  bool _lastMoveShowed = false;
};

}  // namespace roost
