/*
 * Enter picks the resting look from the record, and Doing puts the bird at its height or on the
 * ground.
 */
#include "events/balloon_race/bird_baloon_idle_state.h"

#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/popup_balloon_race.h"

namespace roost {

void BirdBaloonIdleState::Enter() {
  DogBallonCtrol& bird = _birdBaloonContrller;
  bird.DisplayVFX(false);
  // Returns before the marker is shown, so at rest on a milestone this state doesn't bring it up.
  if (DataBalloonRaceManager::IsAchieveNewMilestone()) {
    return bird.SetAnimation(DogBallonCtrol::ClipFor(bird._animIde, 0), true);
  }
  const int balloons = DataBalloonRaceManager::UserDataBalloonRace.TotalDieWinstreak;
  bird.SetAnimation(DogBallonCtrol::ClipFor(bird._animFly, balloons), true);
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) race->DisplayTriagle(true);
}

void BirdBaloonIdleState::Doing() {
  // With a MileStone of 0, SetPos ignores TargetPos and uses the ground height.
  _birdBaloonContrller.SetPos(_birdBaloonContrller.TargetPos, _birdBaloonContrller.MileStone);
}

}  // namespace roost
