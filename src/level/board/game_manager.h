#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "level/board/play_timer.h"
#include "level/board/undo_history.h"
#include "level/tables/level.h"
#include "platform/layout/template.h"

namespace roost {

class BirdController;
class BoardLayout;
class GameTimer;
class StateGameController;
class Tube;

/// The controller of the level screen. It deals each wave, holds the selection and the counters
/// that the branches share, applies the boosters, and leads into the win or the loss. The screen is
/// loaded afresh for every attempt, so all of it starts from these defaults.
class GameManager : public SingletonComponent<GameManager> {
 public:
  /// The highest level from which each may be used.
  static constexpr int kReplayLevel = 2;
  static constexpr int kHintLevel = 2;
  static constexpr int kBranchLevel = 3;
  static constexpr int kUndoLevel = 4;

  // The level and its waves

  Level level;
  int WaveNumber = 0;
  /// The two conditions that the first deal waits for.
  bool IsStorySkipped = false;
  bool IsDataFormatted = false;

  roost::StateGame StateGame() const;
  static bool IsChallengeMode();
  /// The capacity of the present wave's branches.
  int BranchMaxSlot() const { return level.getSlot(WaveNumber); }

  /// Starts the level once its screen is shown.
  void InitLevel();
  /// Lays out and fills the present wave.
  void InitData();
  /// Clears the board, and deals the next wave a second after `delayTime`.
  void InitNextWay(float delayTime);
  void BranchMoveOut(bool isEarly);

  // The board

  /// In the order in which they were made.
  std::vector<Ref<Tube>> Branches;
  /// Every bird dealt in this level. One that has flown away is inactive.
  std::vector<Ref<BirdController>> Birds;
  /// The birds dealt in this wave, and its branches completed so far.
  int TotalBirds = 0;
  int filledTube = 0;
  float BirdScale() const;
  /// The branches in the order in which the level table fills them, spare and extra ones last.
  std::vector<Ref<Tube>> BranchesAsDealt() const;
  /// Whether a wave is in play with every bird at rest and every branch ready for a tap.
  bool IsSettled() const;

  // Moves

  /// The top bird of the lifted run, and the branch that it was lifted from.
  Ref<BirdController> HoldingBird;
  Ref<Tube> FirstBranch;
  Ref<Tube> SecondBranch;
  /// The target of the move in progress.
  Ref<Tube> PrevBranch;
  bool IsMoving = false;
  UndoHistory prevMoves;
  int LimitMoves = 0;

  int Moved() const { return _moved; }
  /// Also announces the moves that are left.
  void SetMoved(int moved);
  void ResetMoveCount() { SetMoved(0); }
  /// The budget that the level starts with.
  int GetTotalMove() const;
  static int GetBonusMoves();
  void CantMove() { IsMoving = true; }
  void CanMove();
  void AddPrevMove(Tube& from, Tube& to);
  void ClearPrevMove() { prevMoves.Clear(); }
  /// Puts the lifted run back, if there is one.
  void UnHoldingBirds();

  // Cages

  /// Every move of the level, those made with a hint too.
  int UnlockCageMoved = 0;
  bool CanClickOnRemoveCage = true;

  void InitLockedTube();
  int GetLockedTubeAmount() const;
  void UpdateLockedTubeStatus();
  /// Opens the offer to lift the cages.
  void RemoveCage();

  // Boosters. "Redo" is the undo.

  /// The next move may land on any colour.
  bool IsHint = false;
  bool CanClickOnAddBranch = true;
  /// The extra branch that grows by a slot at a time.
  Ref<Tube> BoosterBranch;
  /// Uses in this level; the growing branch is not among them.
  int hintNumber = 0;
  int redoCount = 0;
  int bonus_branchNumber = 0;

  /// The three buttons: each checks the level and the stock.
  void Redo();
  void Hint();
  void AddBranch();

  void ImplRedo();
  /// Arms the hint. It is paid for by the move that uses it, through `SpendHint`.
  void UseHint();
  void SpendHint();
  void UnHint();
  void ImpAddbranch();
  /// A full extra branch that takes nothing from the stock.
  void UseBranchWithAds();
  /// The button that adds or grows `BoosterBranch`, from the stock.
  void AddInstantBranch();
  void AddBranchWithCustomSlotNumber();
  bool CanAddBranch() const { return _branchUsedCount < BranchMaxSlot(); }
  bool IsFullBoosterBranch() const;
  bool IsUseRedo() const { return redoCount > 0; }
  bool IsUsehint() const { return hintNumber > 0; }
  bool IsUseAddBranch() const { return bonus_branchNumber > 0; }
  bool IsDontUseBooster() const { return BoosterUsage() == 0; }
  int BoosterUsage() const { return hintNumber + redoCount + bonus_branchNumber; }

  // Winning and losing

  bool IsWon = false;
  bool IsPause = false;
  bool WinAtFirstTry = false;
  /// Multiplies the price of playing on.
  int NumLose = 1;
  /// The extra wait before the branches leave a won level.
  float BranchOutDelayTime = 0;

  bool IsLose() const { return _isLose; }
  /// False plays on.
  void SetIsLose(bool lost);
  /// Ends the wave or the level, `delayTime` from now, if every colour is sorted.
  void CheckWin(float delayTime);
  void Win();
  void UpdateUserData();
  /// Sends the birds and branches off, then raises `OnWinBirdRace`.
  void ActiveAnimWin();
  void SkipTutorial();
  /// Whether no move is left.
  bool CheckLose() const;
  void Lose();
  /// Enters the loss; between two waves, once the next one is dealt. `isOverNumLimit` says that a
  /// budget ran out. The banner's picture follows `loseType`, whatever the `index`.
  void ShowPopupOutOfMove(float delayTime, bool isOverNumLimit, int index, LoseType loseType);

  int ScoreGain() const;
  int SumScore();

  // Leaving

  void Replay();
  void Home();
  void NextLevel() { LoadScene("Game"); }
  void LoadScene(const std::string& name);

  // Events and analytics

  /// The ids of this level's birds that the save-the-birds event asks for.
  std::vector<int> EventBirds;
  bool InEventSaveBird = false;
  int EventSaveBirdTargetType = -1;
  int EventSaveBirdCount = 0;
  /// The lucky wheel's progress when the level began.
  int TempLuckyWheelAmount = 0;

  void ShowTargetBird(int birdIndex, int branchSlots);
  void CompleteTargetBird(Tube& tube, int birdIndex, int branchSlots, Action onComplete);
  void ResetTimePlayStart() { _playTimer.Restart(); }
  void UpdateTimePlay() { _playTimer.Report(); }
  void UpdateBoosterUsage() const;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  Steps StartLevel();
  Steps NextWave(float delayTime);
  void DealWithSound();
  /// Gives a column `count` branches to deal onto, reusing those that it has.
  void PrepareColumn(bool onLeft, int count);
  void InitBird(Tube& branch, int id);
  void RefitSpareBranch(Tube& branch);

  /// Tells a player who is below `unlockLevel` when the feature opens.
  static bool RefuseBelow(int unlockLevel);
  bool IsOver() const { return IsWon || _isLose; }
  Tube& AddExtraBranch(bool onLeft, int slots);

  void EndWave(float delayTime);
  void EndLevel(float delayTime);
  void OfferToPlayOn(bool isOverNumLimit, LoseType loseType);

  Ref<StateGameController> _stateGameController;
  Ref<GameTimer> _gameTimer;
  Ref<BoardLayout> _layout;
  Template _birdTemplate;
  Template _leavesTemplate;
  /// The branches that this wave was dealt onto.
  std::vector<Ref<Tube>> _dealt;
  PlayTimer _playTimer;
  /// A loss that fell between two waves.
  Action _pendingLoss;
  int _moved = 0;
  int _branchUsedCount = 0;
  int _totalScore = 0;
  bool _isLose = false;
  bool _isBetweenWaves = false;
};

}  // namespace roost
