/*
 * Plays the burst of one balloon as two chained clips, then hands the bird to its next state.
 * Enter starts the chain and the callbacks finish it, while Doing places the bird and uses up the
 * saved loss. The record's counter has already been lowered when this state begins.
 */
#include "events/balloon_race/bird_baloon_break_state.h"

#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/popup_balloon_race.h"

namespace roost {
namespace {

/// The counter once the last balloon is gone.
constexpr int kNoBalloons = -1;

}  // namespace

// It shows the balloon it had before the loss, which then bursts.
void BirdBaloonBreakState::Enter() {
  DogBallonCtrol& bird = _birdBaloonContrller;
  // Copied, as the callbacks run later. With a counter of 1 both clips are those for 2 and the
  // bird then idles; with -1 they are those for 0 and it falls.
  const int balloons = DataBalloonRaceManager::UserDataBalloonRace.TotalDieWinstreak;
  Ref<DogBallonCtrol> self(bird);
  bird.SetAnimation(DogBallonCtrol::ClipFor(bird._animFly, balloons + 1), false, 1,
                    DogBallonCtrol::kLoseEvent, [self, balloons] {
                      if (!self) return;
                      self->SetAnimation(DogBallonCtrol::ClipFor(self->_animLose, balloons + 1),
                                         false, 1, "", {}, [self, balloons] {
                                           if (!self) return;
                                           self->ChangeState(balloons == kNoBalloons
                                                                 ? StateAnimSkyWard::FALLING
                                                                 : StateAnimSkyWard::IDLE);
                                         });
                    });
}

void BirdBaloonBreakState::Doing() {
  DogBallonCtrol& bird = _birdBaloonContrller;
  bird.SetPos(bird.TargetPos, bird.MileStone);
  // DogBallonCtrol::Init picks this state from the saved flag, so clearing it keeps the same loss
  // from being played again.
  DataBalloonRaceManager::SetIsBreakBall(false);
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) race->DisplayTriagle(true);
  bird.PlaySfx(DogBallonCtrol::SFX_BALOON_BREAK);
}

}  // namespace roost
