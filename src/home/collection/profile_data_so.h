#pragma once

#include <vector>

#include "home/collection/profile_data.h"

namespace roost {

/// The bird table, tables/birds.json: the twelve birds in the order of their ids.
struct ProfileDataSO {
  static const ProfileDataSO& Instance();

  bool Has(int id) const { return id >= 0 && id < std::ssize(profileData); }
  /// An unknown id is logged and gives the first bird.
  const ProfileData& Row(int id) const;

  std::vector<ProfileData> profileData;
};

}  // namespace roost
