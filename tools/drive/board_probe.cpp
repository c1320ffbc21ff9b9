/*
 * Reads the level on screen in three ways: as JSON for replies, as a yes or no on whether it can
 * be tapped, and as a `Position` for the solver. Both listings walk the branches as dealt, so an
 * index in a solver's move names the same branch when it is tapped.
 */
#include "drive/board_probe.h"

#include "drive/probe.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "level/branch/tube.h"

namespace roost {

Json DescribeBoard() {
  const GameManager* game = GameManager::Find();
  if (!game) return {};
  Json board = Json::Array();
  for (const Ref<Tube>& branch : game->BranchesAsDealt()) {
    Json birds = Json::Array();
    for (const BirdType bird : branch->BirdTypes) birds.Add(static_cast<int>(bird));
    board.Add(Json::Object{{"slots", branch->Slot},
                           {"birds", birds},
                           {"cage", branch->MovesToUnlock()},
                           {"live", branch->IsLiveBranch()}});
  }
  return board;
}

// One reachable branch is enough. A settled board that is wholly covered is not ready.
bool IsBoardReady() {
  const GameManager* game = GameManager::Find();
  if (!game || !game->IsSettled()) return false;
  const DrawOrder order;
  return std::ranges::any_of(game->Branches, [&](const Ref<Tube>& branch) {
    return PointToTap(order, branch->GetNode()).has_value();
  });
}

Position BoardPosition() {
  const GameManager& game = GameManager::Instance();
  Position position{.slots = game.BranchMaxSlot()};
  for (const Ref<Tube>& branch : game.BranchesAsDealt()) {
    // A finished branch is passed on as not live, although `DescribeBoard` may still report it as
    // live.
    Perch perch{.slots = branch->Slot,
                .cage = branch->MovesToUnlock(),
                .live = branch->IsLiveBranch() && !branch->CheckDone()};
    for (const auto& bird : branch->BirdControllers) perch.Push(bird->TrueType(), bird->IsInEgg);
    position.perches.push_back(perch);
  }
  return position;
}

}  // namespace roost
