/*
 * Shows the hint with its bird dressed in the skin of the card it is given, and lowers the bottom
 * bar for as long as the hint is up. Show sets the bar's order to 0 and Close gives it back, so
 * the two belong together.
 */
#include "home/collection/popup_tut_tab_skin_unique.h"

#include "data/hub/data_manager.h"
#include "framework/action_event.h"
#include "framework/skeletal/anim_base.h"
#include "home/collection/bird_skin.h"
#include "home/collection/popup_profile.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// The bottom bar's order, which the hint lowers so that it draws beneath the hint.
constexpr int kBarOrder = 98;

}  // namespace

ROOST_COMPONENT(PopupTutTabSkinUnique);

void PopupTutTabSkinUnique::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Handler("Close", &PopupTutTabSkinUnique::Close);
}

void PopupTutTabSkinUnique::ShowSample() {
  PopupProfile* profile = PopupProfile::Find();
  // Without a card in the unique slot, the sample opens as laid out, undressed and with the bar's
  // order unchanged.
  if (profile && std::ssize(profile->birdSkin) > kUniqueSkin && profile->birdSkin[kUniqueSkin]) {
    return Show(*profile->birdSkin[kUniqueSkin]);
  }
  BasePopup::Show();
}

void PopupTutTabSkinUnique::Show(const BirdSkin& birdSkin) {
  BasePopup::Show();
  ActionEvent::OnSetLayerCanvas(0);
  Rig& rig = _anim->SkeAnim();
  // A card that names no skeleton keeps the rig already loaded. The skin follows, since it is
  // looked up in that rig.
  rig.SetRig(birdSkin.bird.birdAnim.value_or(rig.RigName()));
  PopupProfile::ChangeSkin(rig, birdSkin.SkinName);
  _anim->CurrentAnim.clear();
  _anim->SetAnimationUI(0, true);
  DataManager::SetTutShowUniqueMyBird();
}

void PopupTutTabSkinUnique::Close() {
  // Ignores a further press once the popup is gone.
  if (IsGone()) return;
  Hide([] { ActionEvent::OnSetLayerCanvas(kBarOrder); });
}

}  // namespace roost
