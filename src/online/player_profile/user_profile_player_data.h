#pragma once

#include <string>

namespace roost {

/// The plain profile of `PlayerProfileManager`: a name and an avatar, beside the public profile.
struct UserProfilePlayerData {
  std::string NamePlayer;
  std::string Title;
  std::string Avatar;
  std::string Frame;

  void SetName(std::string name) { NamePlayer = std::move(name); }
  void SetTitle(std::string title) { Title = std::move(title); }
  void SetAvatar(std::string avatar) { Avatar = std::move(avatar); }
  void SetFrame(std::string frame) { Frame = std::move(frame); }
};

}  // namespace roost
