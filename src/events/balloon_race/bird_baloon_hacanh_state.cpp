/*
 * Lands the bird and refills its balloons, then passes it to IDLE, with Enter running Doing first
 * for the record and the marker.
 */
#include "events/balloon_race/bird_baloon_hacanh_state.h"

#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/popup_balloon_race.h"
#include "framework/action_event.h"

namespace roost {

void BirdBaloonHacanhState::Enter() {
  Doing();
  DogBallonCtrol& bird = _birdBaloonContrller;
  Ref<DogBallonCtrol> self(bird);
  // The counter is full again by now, so the clip goes by the number kept since Init: with 1 left,
  // it is the landing for 1.
  bird.SetAnimation(
      DogBallonCtrol::ClipFor(bird._animLand, balloonNumberData), false, 1,
      DogBallonCtrol::kLandEvent,
      [self] {
        // Brings back the effect that Doing hid; IDLE hides it again.
        if (self) self->DisplayVFX(true);
      },
      [self] {
        if (!self) return;
        self->SetAnimation(DogBallonCtrol::ClipFor(self->_animIde, 1), false, 1, "", {}, [self] {
          if (self) self->ChangeState(StateAnimSkyWard::IDLE);
        });
      });
}

void BirdBaloonHacanhState::Doing() {
  ActionEvent::OnSetTotalDieWinStreak();
  _birdBaloonContrller.DisplayVFX(false);
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) race->DisplayTriagle(false);
}

}  // namespace roost
