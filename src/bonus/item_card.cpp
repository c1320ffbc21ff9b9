/*
 * Plays a card's clips and gates its button, so that a card that is turning or lying open takes no
 * tap. A clip name is the card's face joined with a suffix, and the face is looked up by `Index`,
 * so the faces and `Index` must be set before `SetAnim` can play anything.
 */
#include "bonus/item_card.h"

#include "data/sound/sound_manager.h"
#include "platform/animation/rig.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"

namespace roost {
namespace {

constexpr float kTurnTime = 0.5;

}  // namespace

// Layouts spell components with a capital.
using ItemCard = itemCard;
ROOST_COMPONENT(ItemCard);

void itemCard::Bind(Binder& bind) {
  bind.Field("selectBtn", _selectBtn);
  bind.Field("anim", _anim);
}

// An `Index` outside the list, such as the -1 of a card not yet dealt, gives an empty face.
std::string itemCard::Face() const {
  return Index >= 0 && Index < std::ssize(_animName) ? _animName[Index] : "";
}

// Judged by the name of the current clip, so a card counts as hidden from the moment it starts to
// turn down.
bool itemCard::IsShown() const {
  const std::string clip = _anim->CurrentClip();
  return !clip.ends_with(tinh) && !clip.ends_with(faceDown);
}

void itemCard::SetAnim(std::string_view key, bool value) {
  const std::string face = Face();
  if (face.empty()) {
    Log::Warning(Format("card {0} has no face to show", GetNode().name));
    return;
  }
  _anim->Play(face + std::string(key), value);
}

void itemCard::AnimRoteCard(Action callBack) {
  SoundManager::Instance().PlaySfxRewind("SwipeCard");
  SetAnim(faceUp, false);
  _selectBtn->interactable = false;
  After(kTurnTime, [callBack = std::move(callBack)] { Call(callBack); });
}

void itemCard::AnimRoteCardFalse() {
  SoundManager::Instance().PlaySfxRewind("SwipeCard");
  SetAnim(faceDown, false);
  After(kTurnTime, [this] {
    // The resting pose follows only after the turn has had its time, and the button opens with it,
    // so a tap cannot interrupt the turn.
    SetAnim(tinh, false);
    _selectBtn->interactable = true;
  });
}

void itemCard::DisableButton() {
  _found = true;
  _selectBtn->interactable = false;
  SetAnim(idle, true);
}

void itemCard::OnEnableButton(bool value) { _selectBtn->interactable = value; }

void itemCard::SetAnimCard(std::string_view key, Action /*callBack*/) { _anim->SetSkin(key); }

}  // namespace roost
