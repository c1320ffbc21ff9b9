/*
 * Ties each state to its bird: entering sets a condition on the bird, and leaving takes it back.
 */
#include "level/bird/bird_states.h"

#include "level/bird/bird_controller.h"

namespace roost {

void StateHiddenBird::Enter() { _bird.HiddenBird(); }
void StateHiddenBird::Exit() { _bird.EggHatch(); }

void StateBirdSuperMove::Enter() { _bird.IsSuperMove = true; }
void StateBirdSuperMove::Exit() { _bird.IsSuperMove = false; }

}  // namespace roost
