/*
 * Plays the end-of-level fanfare and chains what follows it: the end of the main animation hides
 * the popup, the hidden popup calls IAAManager::ShowInter, and that call is handed the start of
 * the board's win animation.
 */
#include "level/win/popup_logo_game.h"

#include "data/config/const.h"
#include "data/sound/sound_manager.h"
#include "framework/skeletal/anim_base.h"
#include "level/board/game_manager.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

void PlayFanfare() {
  SoundManager::Instance().PlaySfxRewind(Const::SFX_LEVEL_COMPLETE);
  SoundManager::Instance().PlaySfxRewind(Const::SFX_FIREWORK);
}

void StartWinAnimation() {
  // The board may be gone by the time this is called, so a missing GameManager is passed over.
  if (GameManager* game = GameManager::Find()) game->ActiveAnimWin();
}

}  // namespace

ROOST_COMPONENT(PopupLogoGame);

void PopupLogoGame::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("animBases", _animBases);
  bind.Field("fireVfxLeftObj", _fireVfxLeftObj);
  bind.Field("fireWfxRightObj", _fireWfxRightObj);
}

void PopupLogoGame::Show() {
  BasePopup::Show();
  SetAnim();
}

void PopupLogoGame::SetAnim() {
  _fireVfxLeftObj->SetActive(true);
  _fireWfxRightObj->SetActive(true);
  for (const Ref<AnimBase>& extra : _animBases) {
    extra->SetActive(true);
    extra->SetAnimationUI(0, false);
  }
  _anim->SetActive(true);
  // Only _anim carries the callback that ends the popup; the extras run beside it and their length
  // does not matter.
  _anim->SetAnimationUI(0, false, 1, [this] { Hide(); }, "SFX", PlayFanfare);
}

void PopupLogoGame::Hide() {
  BasePopup::Hide([] { IAAManager::ShowInter(StartWinAnimation, AdLocation::GameWin); });
}

}  // namespace roost
