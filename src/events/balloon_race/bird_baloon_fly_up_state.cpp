/*
 * Starts the bird's climb, either straight away or after a take-off. Both ways go through
 * StartClimb and end in the looping fly clip for the balloons held at Enter. Doing then keeps the
 * bird at the height the track sets.
 */
#include "events/balloon_race/bird_baloon_fly_up_state.h"

#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/popup_balloon_race.h"

namespace roost {
namespace {

/// Shows the marker and lets the track climb.
void StartClimb() {
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) {
    race->DisplayTriagle(true);
    race->OnProcessWin();
  }
}

}  // namespace

void BirdBaloonFlyUpState::Enter() {
  DogBallonCtrol& bird = _birdBaloonContrller;
  const int balloons = DataBalloonRaceManager::UserDataBalloonRace.TotalDieWinstreak;
  const std::string& fly = DogBallonCtrol::ClipFor(bird._animFly, balloons);
  // The flag is what IsAchieveNewMilestone gave when the bird's Init built this state: it means a
  // start from rest, not a fall.
  if (!_isFalling) {
    StartClimb();
    return bird.SetAnimation(fly, true);
  }
  bird.DisplayShadow();
  Ref<DogBallonCtrol> self(bird);
  bird.SetAnimation(DogBallonCtrol::ClipFor(bird._animTakeOff, balloons), false, 1, "", {},
                    [self, balloons, fly] {
                      if (!self) return;
                      self->DisplayVFX(true);
                      // Called only when the take-off clip is complete; any earlier and the track
                      // would move under a bird still at rest.
                      StartClimb();
                      self->SetAnimation(DogBallonCtrol::ClipFor(self->_animFlyUp, balloons), false,
                                         1, "", {}, [self, fly] {
                                           if (self) self->SetAnimation(fly, true);
                                         });
                    });
}

void BirdBaloonFlyUpState::Doing() { _birdBaloonContrller.RiseToTarget(); }

}  // namespace roost
