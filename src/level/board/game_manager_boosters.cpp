// The undo, the hint and the extra branches.

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "framework/toasts/noti.h"
#include "level/bird/bird_controller.h"
#include "level/board/board_layout.h"
#include "level/board/game_manager.h"
#include "level/board/level_records.h"
#include "level/boosters/booster_manager.h"
#include "level/boosters/purchase_popups.h"
#include "level/branch/branch_anim_controller.h"
#include "level/branch/tube.h"
#include "level/hud/ui_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace roost {
namespace {

// These are added to the player's IQ, so a booster lowers it: by 1 for an undo, 2 for a hint and 5
// for a full extra branch. The branch that grows by slots goes past `ChargeBooster` and leaves the
// IQ as it is.
constexpr int kUndoIQ = -1;
constexpr int kHintIQ = -2;
constexpr int kBranchIQ = -5;

/// How long an undo holds input beyond its flight; less when the birds were in the air already.
constexpr float kUndoPause = 0.8;
constexpr float kShortUndoPause = 0.4;

constexpr float kNewBranchShakeDelay = 0.5;
constexpr float kGrowthShakeSpeed = 0.5;

// Takes one from the stock without looking whether any is left; the button methods make that check
// before they get here.
void ChargeBooster(BoosterType booster, int iq) {
  LevelRecords::SpendBooster(booster);
  PlayerData::UpdateIQ(iq);
}

}  // namespace

void GameManager::Redo() {
  if (RefuseBelow(kUndoLevel) || IsMoving || IsOver() || prevMoves.empty()) return;
  if (PlayerData::RedoNumber.Get() > 0) return ImplRedo();
  PopupBackBooster::Instance().Show(false);
}

// Plays the last move backwards. Input is held by `IsMoving` from here until the timer at the end
// calls `CanMove`.
void GameManager::ImplRedo() {
  if (prevMoves.empty()) return;
  const UndoHistory::Move move = prevMoves.TakeLast();
  IsMoving = true;
  PrevBranch = move.from;
  ++redoCount;
  // Asked while the birds still sit on the target. Once they are taken back the branch is no
  // longer complete, and its share of `filledTube` could not be told any more.
  if (move.to->CheckDone()) --filledTube;

  float pause = kUndoPause;
  // The lifted run sits on the very branch that the undo takes from. It is let go here, so that
  // `UnHoldingBirds` below does not set down birds that are about to fly back.
  if (HoldingBird && HoldingBird->CurrentBranch == move.to) {
    // Short only if the branch holds nothing beyond the undone birds. Two birds moved onto an
    // empty branch give 2 <= 2 and a pause of 0.4; with a third bird below them it stays 0.8.
    if (move.to->BirdCount() <= move.birds) pause = kShortUndoPause;
    move.to->BirdCountDown(move.birds);
    HoldingBird = nullptr;
  }
  UnHoldingBirds();

  const float flight = move.from->TakeBack(*move.to, move.birds);
  // The flight time comes from `TakeBack`, so a short pause of 0.4 with a flight of 0.5 frees the
  // input after 0.9 seconds.
  After(pause + flight, [this] { CanMove(); });
  ChargeBooster(BoosterType::Undo, kUndoIQ);
}

void GameManager::Hint() {
  if (RefuseBelow(kHintLevel) || IsOver()) return;
  if (PlayerData::HintNumber.Get() > 0) return UseHint();
  PopupHintBooster::Instance().Show(false);
}

// Arming takes nothing from the stock and leaves `hintNumber` alone, so a hint dropped again
// through `UnHint` costs the player nothing.
void GameManager::UseHint() {
  UnHoldingBirds();
  IsHint = true;
  if (auto* ui = UIManager::Find()) ui->ShowHint();
}

void GameManager::UnHint() {
  UnHoldingBirds();
  IsHint = false;
  if (auto* ui = UIManager::Find()) ui->HideHint();
}

void GameManager::SpendHint() {
  ++hintNumber;
  UnHint();
  PlayerData::SetIsHintedFirst(true);
  PlayerData::BoosterUsage = true;
  if (auto* tutorial = TutorialManager::Find()) {
    tutorial->HideHinSecond();
    tutorial->HideTapHint();
  }
  ChargeBooster(BoosterType::RuleBreaker, kHintIQ);
}

// The stock is looked at before the room on the board, so a player with no branches left gets the
// purchase popup even when no more would fit.
void GameManager::AddBranch() {
  if (RefuseBelow(kBranchLevel) || IsOver()) return;
  if (PlayerData::BranchNumber.Get() <= 0) {
    PopupBranchBooster::Instance().Show(false);
  } else if (CanAddBranch()) {
    ImpAddbranch();
  } else {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_max_branch"));
  }
}

void GameManager::ImpAddbranch() {
  // They go right, left, right and so on.
  AddExtraBranch(bonus_branchNumber % 2 == 1, BranchMaxSlot());
  // Raised after the side is chosen: the first branch sees 0 and goes right, the second sees 1 and
  // goes left.
  ++bonus_branchNumber;
  PlayerData::BoosterUsage = true;
  ChargeBooster(BoosterType::Branch, kBranchIQ);
}

// Uses up room in `_branchUsedCount`, but not `bonus_branchNumber`, so the level still counts as
// played without this booster.
void GameManager::UseBranchWithAds() { AddExtraBranch(false, BranchMaxSlot()); }

Tube& GameManager::AddExtraBranch(bool onLeft, int slots) {
  SoundManager::Instance().PlayBonusBranch();
  ++_branchUsedCount;
  // From here on the branch is part of the board: `CheckLose` looks at it, and the next wave may
  // deal onto it.
  Tube& branch = *Branches.emplace_back(_layout->CreateBranch(onLeft));
  _layout->SetUp(branch, slots, BranchType::BOOSTER);
  branch.Anim().BranchMoveIn(0);
  _leavesTemplate.Instantiate(branch.GetNode());
  return branch;
}

// Measured against the present wave, so a branch that was full at 4 slots can grow again in a wave
// of 5.
bool GameManager::IsFullBoosterBranch() const {
  return BoosterBranch && BoosterBranch->Slot >= BranchMaxSlot();
}

void GameManager::AddInstantBranch() {
  // `RefuseBelow` stands last because it also tells the player something; a press that is ignored
  // anyway stays silent.
  if (!CanClickOnAddBranch || IsOver() || RefuseBelow(kBranchLevel)) return;
  if (IsFullBoosterBranch()) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_only_one_branch"));
  }
  UnHoldingBirds();
  if (PlayerData::BranchNumber.Get() <= 0) {
    PopupGiftAway::Instance().Open(EnumGiftAwayType::AddInstantBranch, AdLocation::GiftAddBranch);
    return;
  }
  AddBranchWithCustomSlotNumber();
  LevelRecords::SpendBooster(BoosterType::Branch);
}

void GameManager::AddBranchWithCustomSlotNumber() {
  if (IsFullBoosterBranch()) return;
  float shakeDelay = 0;
  if (BoosterBranch) {
    SoundManager::Instance().PlayBonusBranch();
    // `AddExtraBranch` counts the first slot, and this line each later one. With a capacity of 4,
    // growing the branch to the full brings the count to 4, and `CanAddBranch` then turns down
    // further whole branches.
    ++_branchUsedCount;
  } else {
    // Made with no slots, since `AddMoreSlot` below gives the first one just as it gives the later
    // ones.
    BoosterBranch = AddExtraBranch(false, 0);
    // A new branch is still moving in, so its shake waits; one that is already in place shakes at
    // once.
    shakeDelay = kNewBranchShakeDelay;
  }
  BoosterBranch->AddMoreSlot();
  BoosterBranch->RunAnimBranch(BranchAnimController::kShake, shakeDelay, kGrowthShakeSpeed);
  BoosterBranch->Anim().SetAnimBranchSlot(BoosterBranch->Slot, BranchMaxSlot());
  CanClickOnAddBranch = true;
  BoosterManager::OnDisplayNewBooster(BoosterType::Branch, 1);
}

}  // namespace roost
