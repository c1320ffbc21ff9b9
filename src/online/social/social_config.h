#pragma once

#include <string>

#include "platform/core/json_record.h"

namespace roost {

/// The settings of the social login, in config/social.json. They ship empty.
struct SocialConfig {
  static const SocialConfig& Instance() {
    static const auto config = LoadTable<SocialConfig>("config/social.json");
    return config;
  }

  /// Where the network serves its players' pictures, before the player's id. Without it no
  /// picture address is sent.
  std::string pictureBase;
  std::string appId;
  /// The game's title at the backend.
  std::string titleId;

  JSON_MEMBERS(pictureBase, appId, titleId)
};

}  // namespace roost
