#pragma once

#include <string>

#include "framework/singleton.h"
#include "online/player_profile/user_profile_player_data.h"
#include "platform/ui/image.h"

namespace roost {

/// The plain profile: a name and an avatar kept in the preferences and sent to the backend as a
/// plain display name and a picture address. The public profile's card has taken its place, so
/// only its own two screens use it.
class PlayerProfileManager : public SingletonComponent<PlayerProfileManager> {
 public:
  static inline UserProfilePlayerData _userProfile;

  /// Stores the name, and sends it whether or not the device has logged in.
  static void SendName(const std::string& name);
  /// Sends the avatar, and stores it once the backend has taken it; nothing without a login.
  static void SendAvatar(const std::string& name);
  /// Shows the stored avatar on `image` once the backend answers; nothing without a login.
  static void GetAvatar(Ref<Image> image);
  static void SetFrame(std::string frame) { _userProfile.SetFrame(std::move(frame)); }
  static void SetTitle(std::string title) { _userProfile.SetTitle(std::move(title)); }
};

}  // namespace roost
