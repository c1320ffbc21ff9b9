/*
 * Refills the balloons and sends the track down, then follows it. Enter starts the looping fall,
 * Doing keeps the bird at TargetPos, and Exit chains the landing, the recovery and a looping rest
 * clip.
 */
#include "events/balloon_race/bird_baloon_down_state.h"

#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/popup_balloon_race.h"
#include "framework/action_event.h"

namespace roost {

void BirdBaloonDownState::Enter() {
  DogBallonCtrol& bird = _birdBaloonContrller;
  // The break state chose FALLING from its own copy of the counter, so refilling it here can't
  // undo that choice.
  ActionEvent::OnSetTotalDieWinStreak();
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) race->OnProcessLose();
  bird.PlaySfx(DogBallonCtrol::SFX_FALLING);
  bird.SetAnimation(DogBallonCtrol::ClipFor(bird._animFalling, 1), true);
}

void BirdBaloonDownState::Doing() { _birdBaloonContrller.RiseToTarget(); }

void BirdBaloonDownState::Exit() {
  DogBallonCtrol& bird = _birdBaloonContrller;
  bird.DisplayVFX(true);
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) race->DisplayTriagle(false);
  // The chain goes on after this state has been left, so it holds the bird and nothing of the
  // state.
  Ref<DogBallonCtrol> self(bird);
  bird.SetAnimation(DogBallonCtrol::ClipFor(bird._animFalling, 0), false, 1, "", {}, [self] {
    if (!self) return;
    self->SetAnimation(self->_animRecoBaloon, false, 1, "", {}, [self] {
      if (self) self->SetAnimation(DogBallonCtrol::ClipFor(self->_animIde, 2), true);
    });
  });
}

}  // namespace roost
