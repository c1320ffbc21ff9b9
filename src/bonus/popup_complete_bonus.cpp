/*
 * Plays the win banner and chains what follows it. The end of the main animation calls `Close`,
 * which hides the popup and then asks for an advertisement, whose callback opens
 * `PopupWinBonusMode` with the sum given to `Show`.
 */
#include "bonus/popup_complete_bonus.h"

#include "bonus/popup_win_bonus_mode.h"
#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "framework/skeletal/anim_base.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {

ROOST_COMPONENT(PopupCompleteBonus);

void PopupCompleteBonus::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Optional("animBases", _animBases);
  bind.Field("fireworks", _fireworks);
}

void PopupCompleteBonus::Show(int value) {
  TotalCoin = value;
  BasePopup::Show();
  for (const Ref<Node>& firework : _fireworks) firework->SetActive(true);
  // These extras are optional in the layout, so the list may be empty.
  for (const Ref<AnimBase>& extra : _animBases) {
    extra->SetActive(true);
    extra->SetAnimationUI(0, false);
  }
  _anim->SetActive(true);
  _anim->SetAnimationUI(
      0, false, 1, [this] { Close(); }, "SFX",
      [] {
        SoundManager::Instance().PlaySfxRewind("Level complete");
        SoundManager::Instance().PlaySfxRewind("firework");
      });
  // This runs as soon as the animation has been started, not when it ends.
  ActionEvent::OnChangeModeGame(MODEGAME::NONE);
}

void PopupCompleteBonus::Close() {
  // Once the popup is gone a further call stops here, so the pay-out is not opened twice.
  if (IsGone()) return;
  // The popup is gone by the time the advertisement closes, so the sum travels by value.
  const int total = TotalCoin;
  Hide([total] {
    IAAManager::ShowInter(
        [total] {
          SoundManager::Instance().PlaySfxRewind("ShowPopupWin");
          PopupWinBonusMode::Instance().Show(total);
        },
        AdLocation::GameWin);
  });
}

}  // namespace roost
