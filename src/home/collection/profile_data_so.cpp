/*
 * Loads the bird table on first use and keeps it for the whole run.
 */
#include "home/collection/profile_data_so.h"

#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace roost {

const ProfileDataSO& ProfileDataSO::Instance() {
  static const ProfileDataSO table{LoadTable<std::vector<ProfileData>>("tables/birds.json")};
  return table;
}

const ProfileData& ProfileDataSO::Row(int id) const {
  // The id is also the position in the list.
  if (Has(id)) return profileData[id];
  Log::Error(Format("There is no bird {0}", id));
  return profileData.at(0);
}

}  // namespace roost
