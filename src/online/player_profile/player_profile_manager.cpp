/*
 * Moves the plain profile's name and avatar between PlayerData and the backend. The calls are
 * static and share _userProfile; the backend answers through callbacks.
 */
#include "online/player_profile/player_profile_manager.h"

#include "data/player/player_data.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/profile_pictures.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/outside/backend/backend.h"

namespace roost {
namespace {

bool IsLoggedIn() {
  // The client may not exist yet, which counts as not logged in.
  const PlayFabManager* client = PlayFabManager::Find();
  return client && client->isLogin;
}

}  // namespace

ROOST_COMPONENT(PlayerProfileManager);

// The name is stored without waiting for the answer, so a refused name remains in PlayerData;
// SendAvatar stores only on success.
void PlayerProfileManager::SendName(const std::string& name) {
  _userProfile.NamePlayer = name;
  Backend::UpdateDisplayName(
      name, [] { Log::Info("Success Name : " + PlayerData::PlayerName.Get()); },
      [](const std::string& message) { Log::Error("Update Name Error: " + message); });
  PlayerData::PlayerName.Set(name);
}

void PlayerProfileManager::SendAvatar(const std::string& name) {
  if (!IsLoggedIn()) return;
  Backend::UpdateAvatarUrl(
      name,
      [name] {
        PlayerData::AvatarName.Set(name);
        Log::Info("Avatar sent");
      },
      [](const std::string&) { Log::Info("Avatar Failed !"); });
}

// The picture comes from the name stored when the call was made; the account's answer only
// triggers the display.
void PlayerProfileManager::GetAvatar(Ref<Image> image) {
  const std::string name = PlayerData::AvatarName.Get();
  if (!IsLoggedIn()) return;
  Backend::GetAccountInfo(
      [image, name](const AccountProfile&) {
        // HasAvatar is asked because Avatar would quietly give the first picture for an unknown
        // name. The image is tested here, when the answer arrives, as it may be gone by then.
        if (name.empty() || !ProfilePictures::HasAvatar(name) || !image) return;
        image->SetPicture(ProfilePictures::Avatar(name));
        _userProfile.Avatar = name;
      },
      [](const std::string&) { Log::Info("Get Ava Failed !"); });
}

}  // namespace roost
