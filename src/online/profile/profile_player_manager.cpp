/*
 * Loads, names, updates and stores the player's public profile and the unlocked special frames.
 * OnCreate reads the frame table and the profile; OnFirstActive then completes a new or unnamed
 * profile and lays the stored unlocks over the table. With a connection, naming waits for the
 * backend id and saving for the creation date. The update methods change userProfile and end in
 * SaveProfileAndDisPlayName, which packs, stores and publishes it.
 */
#include "online/profile/profile_player_manager.h"

#include <algorithm>
#include <cctype>

#include "data/player/player_data.h"
#include "home/collection/bird_skin_manager.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/string_help.h"
#include "platform/core/parse.h"
#include "platform/core/utf8.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

constexpr std::size_t kIdDigitsInName = 5;

bool HasBackendId() { return PlayFabManager::Exists() && !PlayFabManager::Find()->myID.empty(); }

bool IsUnnamed(const UserDataProfile& profile) {
  return profile.VisibleName() == StringHelp::GetNameInGame(UserDataProfile::kNewcomer);
}

int CompletedAreas() { return ChapterManager::userDataGameChapter.chapterCompleted; }

}  // namespace

ROOST_COMPONENT(ProfilePlayerManager);

void ProfilePlayerManager::OnCreate() {
  SingletonComponent::OnCreate();
  unlockedFrameData = LoadTable<UnlockFrameData>("tables/special_frames.json");
  // An update that comes before the first frame must not store a blank over the player's profile.
  ReadProfile();
}

void ProfilePlayerManager::OnFirstActive() {
  LoadData();
  LoadDataFrame();
}

bool ProfilePlayerManager::ReadProfile() {
  const std::optional<UserDataProfile> stored = LoadRecord<UserDataProfile>(KEY_PROFILE);
  if (!stored) {
    userProfile.SetDefaultValue();
    return false;
  }
  userProfile = *stored;
  // A stored name that does not fit is put back to the newcomer's, but the result is still true
  // because a record exists, so its totals are kept.
  if (!FitsName(userProfile.VisibleName())) userProfile.playerName = UserDataProfile::kNewcomer;
  return true;
}

// Length counts UTF-8 characters after trimming. "a b c" has 5 with 2 blanks, which leaves 3 and
// fits; "ab " is trimmed to 2 and does not; ten letters are too many.
bool ProfilePlayerManager::FitsName(std::string_view name) {
  name = Trim(name);
  const int blanks = static_cast<int>(
      std::ranges::count_if(name, [](unsigned char c) { return std::isspace(c); }));
  const int length = Utf8::Length(name);
  return length - blanks >= kShortestName && length <= kLongestName;
}

void ProfilePlayerManager::LoadData() {
  const bool wasStored = ReadProfile();
  if (PlayFabManager::isConnectInternet()) {
    // A stored profile that has a name needs nothing more. One first made offline is saved still
    // unnamed, and gets its name here on a later start with a connection.
    if (!wasStored || IsUnnamed(userProfile)) Run(CreateProfileWhenHaveInternet(wasStored));
  } else if (!wasStored) {
    LoadPlayerStats();
    SaveProfileAndDisPlayName();
  }
}

Steps ProfilePlayerManager::CreateProfileWhenHaveInternet(bool iscreatedBefore) {
  co_await Until(HasBackendId);
  const std::string id = PlayFabManager::Instance().myID;
  if (IsUnnamed(userProfile)) {
    // Takes up to five characters from the end of the id: "AB12345" gives "User12345", exactly
    // kLongestName, and a short id such as "7F" gives "User7F".
    userProfile.Pack("User" + id.substr(id.size() - std::min(id.size(), kIdDigitsInName)));
  }
  userProfile.playFabID = id;
  FetchCreationDate(!iscreatedBefore);
}

Steps ProfilePlayerManager::LoadName() {
  co_await Until(HasBackendId);
  FetchCreationDate(false);
}

void ProfilePlayerManager::FetchCreationDate(bool alsoCountStats) {
  // Nothing is saved until the date arrives, so a name given just before is stored at that point
  // too.
  PlayFabManager::Instance().FirstDayCreate(Owned([this, alsoCountStats](const std::string& date) {
    userProfile.firstCreate = date;
    if (alsoCountStats) LoadPlayerStats();
    SaveProfileAndDisPlayName();
  }));
}

void ProfilePlayerManager::SaveProfileAndDisPlayName() {
  // Packing comes first, so that the stored record holds a name made from the current figures.
  // Without a client the profile is still stored.
  userProfile.Pack(userProfile.VisibleName());
  SaveRecord(KEY_PROFILE, userProfile);
  if (PlayFabManager* client = PlayFabManager::Find()) client->SaveMyDisplayName();
}

void ProfilePlayerManager::LoadPlayerStats() {
  userProfile.GetGeneralStat();
  userProfile.SetAreaCompleteCount(CompletedAreas());
  userProfile.SetCostumeOwnerCount(BirdSkinManager::userDataBirdSkin.GetSkinNumberUnlock());
}

void ProfilePlayerManager::UpdateHighLevel(int value) {
  userProfile.level = value;
  SaveProfileAndDisPlayName();
}

void ProfilePlayerManager::UpdateLevelFirstWinProfile(int value) {
  userProfile.SetFirstTryWinCount(value);
  // Saves through UpdateHighLevel, so the new total and the level go out in one save.
  UpdateHighLevel(PlayerData::HighestLevel.Get());
}

void ProfilePlayerManager::UpdateCompleteAreaInProfile() {
  userProfile.SetAreaCompleteCount(CompletedAreas());
  SaveProfileAndDisPlayName();
}

void ProfilePlayerManager::UpdateCostumeSkinOwner() {
  int owned = 0;
  ParseValue(userProfile.costumeOwnerCount, owned);
  // Adds to the profile's own count, which is text, starting from 0; the sum stops at the largest
  // int instead of overflowing.
  userProfile.SetCostumeOwnerCount(SaturatingAdd(owned, 1));
  SaveProfileAndDisPlayName();
}

void ProfilePlayerManager::LoadDataFrame() {
  std::vector<bool>& active = unlockedFrameData.active;
  const std::vector<bool> stored = LoadOrCreateRecord(KEY_FRAMEDATAUNLOCK, active);
  // Copies only what both lists have: with three stored flags and five frames in the table, the
  // last two keep the table's values. The table must be loaded before this, as it sets the size.
  std::copy_n(stored.begin(), std::min(stored.size(), active.size()), active.begin());
}

void ProfilePlayerManager::SaveUnlockFrame() const {
  SaveRecord(KEY_FRAMEDATAUNLOCK, unlockedFrameData.active);
}

void ProfilePlayerManager::SetGoldenPass(bool value) {
  // The pass's frame must stay first in the table; at() throws if the list is empty.
  unlockedFrameData.active.at(0) = value;
  SaveUnlockFrame();
}

}  // namespace roost
