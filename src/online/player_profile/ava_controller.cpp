/*
 * Shows one avatar and keeps its name beside the picture, so that a click handler can later ask
 * which avatar it stands for.
 */
#include "online/player_profile/ava_controller.h"

#include "online/profile/profile_pictures.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(AvaController);

void AvaController::Bind(Binder& bind) {
  bind.Field("ava", _ava);
  bind.Field("btnAvatar", _btnAvatar);
}

void AvaController::Init(std::string name) {
  _name = std::move(name);
  _ava->SetPicture(ProfilePictures::Avatar(_name));
}

}  // namespace roost
