/*
 * Answers what the player owns by matching the record against the bird table. FitToTable first
 * brings the record in line with the table; the queries then look birds up through Find, which
 * hides those that the table lacks.
 */
#include "home/collection/user_data_bird_skin.h"

#include <algorithm>

#include "home/collection/profile_data_so.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace roost {
namespace {

const std::vector<ProfileData>& Rows() { return ProfileDataSO::Instance().profileData; }

void FitSkins(BirdData& bird, const ProfileData& row) {
  // The list only ever grows, so extra stored skins survive. The row needs at least one skin, as
  // the first is marked bought next.
  if (std::ssize(bird.skinData) < row.SkinCount()) bird.skinData.resize(row.SkinCount());
  bird.skinData.front().isBought = true;

  // Searches from the last skin down to 0, so a name that matches none ends on the default skin.
  // With six skins and "Skin2" worn, it steps 5, 4, 3, 2.
  int worn = row.SkinCount() - 1;
  while (worn > 0 && row.SkinName(worn) != bird.nameSkin) --worn;
  bird.nameSkin = row.SkinName(worn);

  for (int index = 0; SkinData & skin : bird.skinData) {
    skin.id = index++;
    skin.isApply = skin.id == worn;
  }
}

}  // namespace

BirdData& UserDataBirdSkin::GetBirdData(int id) {
  if (const auto found = data.find(id); found != data.end()) return found->second;
  Log::Error(Format("The skin record has no bird {0}", id));
  static BirdData blank;
  // The blank is shared by all failed lookups, so what an earlier caller wrote is wiped first.
  blank = {};
  return blank;
}

void UserDataBirdSkin::AddBirdData(BirdData bird) {
  const int id = bird.id;
  data.try_emplace(id, std::move(bird));
}

void UserDataBirdSkin::FitToTable(int highestLevel) {
  for (const ProfileData& row : Rows()) {
    const auto [entry, isNew] = data.try_emplace(row.id);
    BirdData& bird = entry->second;
    bird.id = row.id;
    // A bird already on record keeps its state. A new one that asks for level 10 has joined from
    // level 9.
    if (isNew) bird.IsUnlock = row.levelUnlock - 1 <= highestLevel;
    FitSkins(bird, row);
  }
}

bool UserDataBirdSkin::IsUnlockNewBird() const {
  return std::ranges::any_of(Rows(), [this](const ProfileData& row) {
    const BirdData* bird = Find(row.id);
    return bird && bird->IsUnlock && !bird->IsClicked;
  });
}

bool UserDataBirdSkin::IsUnLockFullSkin() const {
  for (const ProfileData& row : Rows()) {
    const BirdData* bird = Find(row.id);
    if (!bird || !bird->IsUnlock) continue;
    for (int skin = 0; skin <= kLastGlamSkin; ++skin) {
      if (!IsUnlockBirdSkin(row.id, skin)) return false;
    }
  }
  return true;
}

bool UserDataBirdSkin::IsUnlockBirdSkin(int birdIndex, int skinIndex) const {
  const BirdData* bird = Find(birdIndex);
  // Find comes first because it proves that the id is a valid row. The skin must then fit both the
  // row and the stored list, whose lengths can differ.
  if (!bird || skinIndex < 0 || skinIndex >= Rows()[birdIndex].SkinCount()) return false;
  return skinIndex < std::ssize(bird->skinData) && bird->skinData[skinIndex].isBought;
}

int UserDataBirdSkin::GetSkinNumberUnlock() const {
  int count = 0;
  for (const ProfileData& row : Rows()) {
    for (int skin = 1; skin < row.SkinCount(); ++skin) count += IsUnlockBirdSkin(row.id, skin);
  }
  return count;
}

int UserDataBirdSkin::GetSumShardsSkinUnlocked(std::span<const int> shardPrice) const {
  int sum = 0;
  for (const ProfileData& row : Rows()) {
    // Starts at 1, so the default skin adds nothing. With prices 0, 10, 20 and skins 1 and 2
    // bought, the bird adds 30.
    for (int skin = 1; skin < std::ssize(shardPrice); ++skin) {
      if (IsUnlockBirdSkin(row.id, skin)) sum += shardPrice[skin];
    }
  }
  return sum;
}

std::string UserDataBirdSkin::GetSkinName(int index, bool isEquipped, bool showLockedSkins) const {
  const BirdData* bird = Find(index);
  if (!bird) {
    Log::Error(Format("The skin record has no bird {0}", index));
    return kDefaultSkin;
  }
  if (isEquipped) return bird->nameSkin;

  std::vector<int> bought;
  std::vector<int> locked;
  // Keeps the owned list from being empty. When locked skins are asked for and none are left, all
  // four are in it already, so the pick below has something to choose from.
  if (!showLockedSkins) bought.push_back(0);
  for (int skin = 1; skin <= kUniqueSkin; ++skin) {
    (IsUnlockBirdSkin(index, skin) ? bought : locked).push_back(skin);
  }
  return Rows()[index].SkinName(Random::Pick(showLockedSkins && !locked.empty() ? locked : bought));
}

const BirdData* UserDataBirdSkin::Find(int id) const {
  const auto found = data.find(id);
  // Requiring the table to have the id lets callers use it as a row index.
  return found != data.end() && ProfileDataSO::Instance().Has(id) ? &found->second : nullptr;
}

}  // namespace roost
