// The part of TutorialManager that teaches the boosters.

#include "data/player/player_data.h"
#include "level/board/game_manager.h"
#include "level/branch/tube.h"
#include "level/hud/ui_manager.h"
#include "level/tutorial/tutorial_hand.h"
#include "level/tutorial/tutorial_manager.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/random.h"

namespace roost {
namespace {

constexpr int kFirstLevelToTeachBranch = 9;
constexpr float kHintPointerDelay = 0.5;

// The undo lesson comes first and this one is given once: level 8 is refused, level 9 passes if
// IsBacked is set and IsMoreBranched is not.
bool CanShowTutBranch() {
  return PlayerData::IsBacked.Get() && !PlayerData::IsMoreBranched.Get() &&
         PlayerData::HighestLevel.Get() >= kFirstLevelToTeachBranch;
}

}  // namespace

// Clears the old hint, then draws a random start and target, so two calls on the same board can
// point at different branches. If no branch can be chosen, the old hint stays cleared and no hand
// is shown.
void TutorialManager::HintTutorial() {
  GameManager& game = GameManager::Instance();
  FinishHint();
  _positionHand->SetActive(false);
  game.UnHoldingBirds();

  std::vector<Tube*> branchesCanChoose;
  std::vector<Tube*> branchesCanMove;
  for (const Ref<Tube>& branch : game.Branches) {
    if (branch->branchType == BranchType::LOCK) continue;
    if (branch->canChooseTutHint()) branchesCanChoose.push_back(branch.Get());
    if (branch->IsLiveBranch() && branch->canMoveTutHint()) branchesCanMove.push_back(branch.Get());
  }
  if (branchesCanChoose.empty()) return;

  const Tube* startBranch = Random::Pick(branchesCanChoose);
  // The start branch matches its own last type, so this filter drops it too, and the hand is not
  // sent from a branch to itself.
  std::erase_if(branchesCanMove, [startBranch](const Tube* branch) {
    return branch->GetLastTypeBird() == startBranch->GetLastTypeBird();
  });
  if (branchesCanMove.empty()) {
    _hand->PlaceOn(startBranch->GetNode());
    _hand->Show();
  } else {
    _hand->Demonstrate(startBranch->GetNode(), Random::Pick(branchesCanMove)->GetNode());
  }
}

void TutorialManager::HideHinSecond() {
  if (PlayerData::IsHintedSecond.Get()) return;
  UIManager::Instance().SecquenceButtonHint();
  DeativeHand();
  // The flag has to be set before the upload, which collects the current values of the tutorial
  // flags.
  PlayerData::IsHintedSecond.Set(true);
  PlayFabManager::Instance().SaveTutTorial();
}

void TutorialManager::HideTapHint() {
  if (PlayerData::IsHintedFirst.Get()) return;
  PlayFabManager::Instance().SaveTutTorial();
  _positionHand->SetActive(false);
}

void TutorialManager::PlacePointerOn(const Node& button) {
  _positionHand->SetWorldPosition(button.WorldPosition());
}

void TutorialManager::DisplayHandInHintTutorial() {
  UIManager::Instance().SecquenceButtonHint();
  // The pointer is placed after the delay, so it takes the position that the hint button has by
  // then.
  After(kHintPointerDelay, [this] {
    PlacePointerOn(*_btnHint);
    _positionHand->SetActive(true);
  });
}

void TutorialManager::TutBack() {
  if (PlayerData::IsBacked.Get()) return;
  PlacePointerOn(*_btnBack);
  _positionHand->SetActive(true);
  Say("txt_undo_move");
}

void TutorialManager::TutMoreBranch() {
  if (!CanShowTutBranch()) return;
  PlacePointerOn(*_btnMoreBranch);
  _positionHand->SetActive(true);
  Say("txt_only_one_branch");
}

void TutorialManager::HideTutMoreBrach() {
  if (PlayerData::IsMoreBranched.Get()) return;
  UIManager::Instance().TurnOffTus();
  // Set before the upload for the same reason as in HideHinSecond. From here on CanShowTutBranch
  // answers false and a second call returns early.
  PlayerData::IsMoreBranched.Set(true);
  PlayFabManager::Instance().SaveTutTorial();
  HideTutorialText();
}

}  // namespace roost
