// Dealing a wave, caging some of its branches, and going on to the next.

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/helpers/list_helpers.h"
#include "framework/toasts/noti.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/profile_data_so.h"
#include "level/bird/bird_controller.h"
#include "level/board/board_layout.h"
#include "level/board/game_manager.h"
#include "level/branch/branch_anim_controller.h"
#include "level/branch/tube.h"
#include "level/hud/ui_manager.h"
#include "level/rules/progression.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/core/format.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr float kWingSoundDelay = 0.6;
constexpr float kPauseBetweenWaves = 1;

// Takes the list by value, so the erasing works on a copy and `Branches` stays whole. The order is
// kept.
std::vector<Ref<Tube>> Where(std::vector<Ref<Tube>> branches, auto condition) {
  std::erase_if(branches, [&](const Ref<Tube>& branch) { return !condition(*branch); });
  return branches;
}

bool HoldsBirds(const Tube& branch) { return !branch.isBranchEmty(); }

void PlaySfxBirdFly() { SoundManager::Instance().PlaySfxRewind("Bird Fly"); }

}  // namespace

void GameManager::DealWithSound() {
  InitData();
  SoundManager::Instance().PlayBonusBranch();
  After(kWingSoundDelay, PlaySfxBirdFly);
}

void GameManager::InitData() {
  const int slots = BranchMaxSlot();
  const int branches = level.getBranch(WaveNumber);
  const BoardLayout::Columns columns = BoardLayout::Split(branches);
  _layout->FitBirds(branches, slots);
  // Refilled by the two calls below, left column first and then right. The level table is read in
  // that order, so swapping the calls would deal a different board.
  _dealt.clear();
  PrepareColumn(true, columns.left);
  PrepareColumn(false, columns.right);

  // Cleared before the loop because `InitBird` counts each bird as it deals it.
  TotalBirds = 0;
  const std::vector<int>& cells = level.getLevelData(WaveNumber);
  // A table longer than the board is cut off here, which keeps the index into `_dealt` within its
  // range.
  const int cellCount = std::min<int>(cells.size(), branches * slots);
  for (int cell = 0; cell < cellCount; ++cell) {
    // The cells run branch by branch: with 4 slots, cell 9 belongs to branch 9 / 4 = 2, the third
    // one. A negative cell is an empty slot and deals nothing.
    if (cells[cell] >= 0) InitBird(*_dealt.at(cell / slots), cells[cell]);
  }
  ActionEvent::OnInitLockedTube();
  ActionEvent::OnChangeStateGamePlay(StateGame::PLAYING);
}

// Walks the side's old branches and the needed ones together. With 5 there and 3 needed, rows 0 to
// 2 are dealt onto and 3 and 4 become spares; with 2 there and 3 needed, row 2 is made new.
void GameManager::PrepareColumn(bool onLeft, int count) {
  // A list of its own, so that adding to `Branches` inside the loop does not disturb it.
  auto column = Where(Branches, [&](const Tube& branch) { return branch.IsOnLeftSide == onLeft; });
  const int reused = static_cast<int>(column.size());
  for (int row = 0; row < std::max(reused, count); ++row) {
    Tube& branch =
        row < reused ? *column[row] : *Branches.emplace_back(_layout->CreateBranch(onLeft));
    if (row < reused) branch.SetLive(true);
    // A new branch always has to move in. A reused one does so only under the setting that made
    // `NextWave` send it out.
    if (row >= reused || AppConfig::Instance().ChimBayDiNgay) branch.Anim().BranchMoveIn(row);
    if (row >= count) {
      RefitSpareBranch(branch);
      continue;
    }
    // Once it is dealt onto, the growing branch is an ordinary one, and the next press of its
    // button starts a new one.
    if (BoosterBranch == &branch) BoosterBranch = nullptr;
    _layout->SetUp(branch, BranchMaxSlot(), BranchType::DEFAULT);
    branch.GetNode().name = Format(onLeft ? "Branch left: {0}" : "Branch right: {0}", row);
    _dealt.emplace_back(branch);
  }
}

// A growing branch keeps the slots it has earned, up to the new capacity: 3 stay 3 in a wave of 4,
// while 5 are cut to 4. Any other spare gets the full capacity.
void GameManager::RefitSpareBranch(Tube& branch) {
  const bool grows = BoosterBranch == &branch;
  const int slots = grows ? std::min(branch.Slot, BranchMaxSlot()) : BranchMaxSlot();
  _layout->SetUp(branch, slots, branch.branchType);
  if (grows) branch.Anim().SetAnimBranchSlot(slots, BranchMaxSlot());
}

void GameManager::InitBird(Tube& branch, int id) {
  auto& bird = Pool::Spawn<BirdController>(_birdTemplate, branch.ParentBird());
  // The pool can hand back a bird that an earlier wave used, and that one must not be listed
  // twice.
  if (std::ranges::find(Birds, Ref(bird)) == Birds.end()) Birds.emplace_back(bird);
  ++TotalBirds;

  const ProfileData& row = ProfileDataSO::Instance().Row(id);
  ShowTargetBird(row.id, BranchMaxSlot());
  // The bird's place is the branch's count at this moment, not the cell's offset in the table.
  bird.Init({row.id, row.name, row.type, row.color, BirdSkinManager::GetSkeleton(row.id)}, branch,
            BranchMaxSlot(), branch.BirdCount());
}

std::vector<Ref<Tube>> GameManager::BranchesAsDealt() const {
  std::vector<Ref<Tube>> all = _dealt;
  std::ranges::copy_if(Branches, std::back_inserter(all), [this](const Ref<Tube>& branch) {
    return std::ranges::find(_dealt, branch) == _dealt.end();
  });
  return all;
}

void GameManager::InitNextWay(float delayTime) { Run(NextWave(delayTime)); }

Steps GameManager::NextWave(float delayTime) {
  ActionEvent::OnWinGamePlay();
  if (AppConfig::Instance().ChimBayDiNgay) BranchMoveOut(false);
  // The wave number changes only after this wait, so until then `BranchMaxSlot` still answers for
  // the wave that was cleared.
  co_await Seconds(delayTime + kPauseBetweenWaves);

  ++WaveNumber;
  _isBetweenWaves = false;
  DealWithSound();
  Noti::Instance().DisplayBlock(false);
  if (auto* ui = UIManager::Find()) ui->HandleTextButtonAddBranch(BoosterBranch.Get());
  if (auto* tutorial = TutorialManager::Find()) tutorial->BeginWave(WaveNumber);
  // Comes last. With `_isBetweenWaves` still set the loss would only be stored again, and lifting
  // the block after it would undo the block that the loss puts up. The exchange empties the field
  // first, so a held loss runs once.
  Call(std::exchange(_pendingLoss, {}));
}

void GameManager::BranchMoveOut(bool isEarly) {
  for (int i = 0; i < std::ssize(Branches); ++i) Branches[i]->Anim().BranchMoveOut(isEarly, i);
}

int GameManager::GetLockedTubeAmount() const {
  return Rules::CageCount(static_cast<int>(Branches.size()),
                          static_cast<int>(Where(Branches, HoldsBirds).size()));
}

void GameManager::InitLockedTube() {
  const int highestLevel = PlayerData::HighestLevel.Get();
  if (!Rules::HasCages(highestLevel, GlobalSetting::TagLevelType)) return;

  // Picks among branches that hold birds, so the wave has to be dealt before this runs.
  auto chosen = Where(Branches, HoldsBirds);
  MyExtensions::Shuffle(chosen);
  // After the shuffle the first ones are a random choice. The amount must not exceed the branches
  // found, or `resize` would pad the list with empty references that the loop then follows.
  chosen.resize(GetLockedTubeAmount());
  const Rules::LockRange lock = Rules::LockLengths(highestLevel);
  for (const Ref<Tube>& branch : chosen) {
    branch->branchType = BranchType::LOCK;
    // The + 1 is there so that `longest` itself can be drawn: a range of 3 to 5 passes 3 and 6.
    branch->AmountToUnlockBox = Random::Range(lock.shortest, lock.longest + 1);
    branch->UpdateLockedBox();
  }
}

void GameManager::UpdateLockedTubeStatus() {
  // Gathered before the updates, so a cage that opens in this pass still counts as caged here, and
  // the tutorial text goes on a later call that finds none.
  const auto caged =
      Where(Branches, [](const Tube& branch) { return branch.branchType == BranchType::LOCK; });
  for (const Ref<Tube>& branch : caged) branch->UpdateLockedBox();
  if (auto* tutorial = TutorialManager::Find(); tutorial && caged.empty())
    tutorial->HideTutorialBirdCage();
}

void GameManager::RemoveCage() {
  if (CanClickOnRemoveCage)
    PopupGiftAway::Instance().Open(EnumGiftAwayType::RemoveCage, AdLocation::GiftRemoveCage);
}

}  // namespace roost
