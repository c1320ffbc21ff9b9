/*
 * Passes requests on to the home screen if there is one; without it SlideOut runs its callback at
 * once, so the caller's sequence still goes on.
 */
#include "home/decoration/home_hud.h"

#include "home/screen/ui_home_manager.h"

namespace roost::HomeHud {

void SlideIn() {
  if (auto* hud = UIHomeManager::Find()) hud->MoveInIcon(0);
}

void SlideOut(Action then) {
  if (auto* hud = UIHomeManager::Find()) return hud->MoveOutIcon(then);
  Call(then);
}

void AcceptTaps() {
  if (auto* hud = UIHomeManager::Find()) hud->IsTutorialShown = false;
}

}  // namespace roost::HomeHud
