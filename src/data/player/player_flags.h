#pragma once

#include "data/config/const.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// Reads true while a one-time reward is still due. Setting it says whether the reward has been
/// taken, so after `Set(true)` it reads false.
struct RewardDueFlag {
  std::string_view key;

  bool Get() const { return Prefs::GetBool(key, true); }
  void Set(bool taken) const { Prefs::SetBool(key, !taken); }
};

/// The one-time flags of `PlayerData`.
struct PlayerFlags {
  // Introductions that the player has seen. "Backed" is the undo.
  static constexpr StoredFlag IsTutorialTaskShown{Const::KEY_TUTORIAL_TASK};
  static constexpr StoredFlag IsBacked{Const::KEY_BACKED};
  static constexpr StoredFlag IsMoreBranched{Const::KEY_MOREBRANCHED};
  static constexpr StoredFlag IsTheFirstTimeLose{Const::KEY_THE_1ST_LOSE};
  static constexpr StoredFlag IsHintedFirst{Const::KEY_HINT1};
  static constexpr StoredFlag IsHintedSecond{Const::KEY_HINT2};
  static constexpr StoredFlag IsLoginFaceFirst{Const::KEY_LOGIN_FIRST_TIME};

  /// Ads are on.
  static constexpr StoredFlag IsNotRemoveAds{Const::REMOVE_ADS, true};

  static constexpr RewardDueFlag IsComunityFacebook{Const::KEY_COMMUNITY_FACEBOOK};
  static constexpr RewardDueFlag IsComunityDiscord{Const::KEY_COMMUNITY_DISCORD};
  static constexpr RewardDueFlag IsComunityInstagram{Const::KEY_COMMUNITY_INSTAGRAM};

  // Seasonal packs that may still be offered.
  static constexpr StoredFlag IsMoonFestivalPack{Const::KEY_MOON_FESTIVAL, true};
  static constexpr StoredFlag IsMoonRabbitPack{Const::KEY_MOON_RABBIT, true};
  static constexpr StoredFlag IsMoonGoddessPack{Const::KEY_MOON_GODDESS, true};
  static constexpr StoredFlag canShowPartyPack{Const::KEY_PARTY_PACK, true};
  static constexpr StoredFlag canShowBewitchingPack{Const::KEY_BEWITCHING_PACK, true};
  static constexpr StoredFlag canSHowWickedPack{Const::KEY_WICKED_PACK, true};
  static constexpr StoredFlag canShowHauntingPack{Const::KEY_HAUNTING_PACK, true};

  static constexpr StoredFlag isBoughtSantaVictor{Const::KEY_SKIN_SANTA};
  static constexpr StoredFlag isBoughtRudolfTrevor{Const::KEY_SKIN_RUDOLF};
  static constexpr StoredFlag isBoughtElfFred{Const::KEY_SKIN_ELF};
};

}  // namespace roost
