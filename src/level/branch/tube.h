#pragma once

#include <vector>

#include "level/rules/moves.h"
#include "platform/layout/template.h"

namespace roost {

class BirdController;
class BranchAnimController;
class BranchCage;
class Button;
class Label;
class NotiCheckMoveController;

/// One branch of the board: a stack of birds, and what a tap on it does. Its node is centred on the
/// perch and mirrored in the right column, so within it the trunk is always on the left.
class Tube : public Component {
 public:
  using BirdList = std::vector<Ref<BirdController>>;

  BranchType branchType = BranchType::DEFAULT;
  /// The capacity.
  int Slot = 0;
  /// Side by side, from the trunk to the top. An egg is `BirdType::None`.
  std::vector<BirdType> BirdTypes;
  BirdList BirdControllers;
  /// The level's move count at which the cage opens.
  int AmountToUnlockBox = 2;
  bool IsOnLeftSide = true;
  /// The seconds that the last move onto this branch took.
  float timeMove = 0;
  /// Where its birds go when they leave the board.
  Ref<Node> TargetFinishMove;

  /// Readies the branch for a wave. Departing birds fly in `endParent`, towards `flyTo`.
  void Init(Node& endParent, Node& flyTo, int slot, BranchType type);
  /// Opens the branch to taps, once the birds dealt to it have arrived.
  void ActiveFirstTime();

  // The stack

  int BirdCount() const { return static_cast<int>(BirdTypes.size()); }
  bool isBranchEmty() const { return BirdTypes.empty(); }
  /// `BirdType::None` and null for an empty branch.
  BirdType GetLastTypeBird() const { return Rules::TopType(BirdTypes); }
  BirdController* GetLastBird() const;
  /// The birds that a tap lifts, top first.
  BirdList TopRun() const;
  /// Whether the top bird would be lifted alone.
  bool CheckCanChoose() const { return Rules::TopRun(BirdTypes) == 1; }
  bool canChooseTutHint() const { return CheckCanChoose(); }
  bool canMoveTutHint() const { return BirdCount() < Slot; }
  /// Whether it holds a whole set of one colour.
  bool CheckDone() const;
  /// Whether it takes taps. A branch whose birds have flown does not.
  bool IsLiveBranch() const;
  void SetLive(bool live);
  /// Whether its birds are at rest and a tap would be answered as the rules say.
  bool IsSettled() const;
  Rules::Branch View() const;

  void Push(BirdController& bird);
  /// Takes off that many birds, top first.
  BirdList Pop(int count);
  Node& ParentBird() const { return *_parentBird; }
  /// Where the bird at `index` of the stack stands, within `ParentBird`.
  Vec2 SlotPosition(int index) const;

  // Moves

  void OnClick();
  /// Lifts the top run.
  void BirdCountUp();
  /// Puts it back, all but the top `leaving` birds, which are about to fly. The branch bounces for
  /// the whole run; when the rest `lacksRoom` at the target, for those that leave.
  void BirdCountDown(int leaving = 0, bool lacksRoom = false);
  /// Flies the top `count` birds of `from` back here, and returns the seconds that takes.
  float TakeBack(Tube& from, int count);
  void BirdDone();
  void BirdFly();
  void BirdSleep();

  BranchAnimController& Anim() const { return *_branchAnimController; }
  void RunAnimBranch(int index, float delay, float timeScale = 1);
  /// Bends under that many birds.
  void Bounce(int birds, float delay);

  // Cage, slot counter and marker

  /// 0 for a branch without a cage.
  int MovesToUnlock() const;
  /// Shows, counts down or opens the cage, after a pause.
  void UpdateLockedBox();
  void AddMoreSlot();
  void HandleSlotVolume();
  /// Shows whether the lifted run may land here.
  void InitNotiCheck(bool value, bool isFull);
  void HideNotiCheck();
  /// Dismisses the pointing hand of the first three levels.
  static void DetectActiveTutorial();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  void RefuseCagedTap();
  bool TutGamePlayFirst();
  void OnFirstClick();
  void OnSecondClick();
  void Select();
  void Receive(Tube& from, int count);
  void RevealTop();

  void Complete();
  Steps Done();
  Steps NotDone();
  Steps LeaveAfterWin();
  void RefreshExtraBranch();

  Ref<Button> _branchButton;
  Ref<BranchAnimController> _branchAnimController;
  Ref<BranchCage> _cage;
  Ref<Node> _parentBird;
  Ref<Node> _endParent;
  Ref<Node> _slotVolume;
  Ref<Label> _textSlotVolume;
  Ref<Node> _doneVfx;
  Template _notiCheckMoveObj;
  Vec2 _notiCheckPos;
  Ref<NotiCheckMoveController> _notiCheckMoveController;
  StepsHandle _afterMove;
  StepsHandle _completion;
  /// False while birds are on their way here.
  bool _canChoose = true;
};

}  // namespace roost
