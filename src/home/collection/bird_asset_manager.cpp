/*
 * Keeps the bought and equipped look ids of each bird type, beside a table of looks. OnCreate
 * loads the stored record and gathers the second look of each row into a road, from which
 * UpdateBirdAssetProcess picks the next one by the player's highest level. For a known type,
 * Unlock and Equip end in a save, which also goes to the backend manager if there is one.
 */
#include "home/collection/bird_asset_manager.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {

ROOST_COMPONENT(BirdAssetManager);

namespace {

constexpr std::string_view kKey = "Bird_Saved";
/// Up to this level the next look is the first on the road.
constexpr int kFirstLookLevel = 10;

// The result refers to a row or to the fallback, so both must outlive it; a temporary passed as
// fallback would dangle.
template <class Row>
const Row& FindOr(const std::vector<Row>& rows, int Row::* field, int value, const Row& fallback) {
  const auto found = std::ranges::find(rows, value, field);
  return found != rows.end() ? *found : fallback;
}

// Gives look 0 to types whose list is missing or empty: {{3}, {}} with a count of 3 becomes {{3},
// {0}, {0}}. The calls to front() and the indexing by type depend on this.
void FillGaps(std::vector<std::vector<int>>& lists, std::size_t count) {
  if (lists.size() < count) lists.resize(count);
  for (std::vector<int>& ids : lists) {
    if (ids.empty()) ids = {0};
  }
}

}  // namespace

void BirdAssetManager::OnCreate() {
  SingletonComponent::OnCreate();
  LoadSavedBirdAssets();
  for (const BirdAssetData& row : GetBirdAssetData().rows) {
    // Throws if a row has fewer than two looks. The position in this list is later given out as
    // the bird type, so the rows have to stand in type order from 0.
    _processBirdAssetData.push_back(row.assets.at(1));
  }
}

void BirdAssetManager::LoadSaveData(const Action& onComplete) {
  const std::optional<Record> stored = LoadRecord<Record>(kKey);
  _syncAssetData = stored.value_or(Record());
  FillGaps(_syncAssetData.Equipped, kTypes);
  FillGaps(_syncAssetData.Bought, kTypes);
  // A record that was read is not written back here, so gaps filled in it stay in memory until the
  // next save.
  if (!stored) Save();
  if (onComplete) onComplete();
}

void BirdAssetManager::Save() {
  SaveRecord(kKey, _syncAssetData);
  if (auto* backend = PlayFabManager::Find()) backend->SaveSkinAsset();
}

// An unknown type adds nothing and is logged by Equip. Unlocking a look twice stores its id twice,
// which IsBirdUnlocked tolerates.
void BirdAssetManager::Unlock(int type, const BirdAsset& asset) {
  if (IsType(type)) _syncAssetData.Bought[type].push_back(asset.birdAssetId);
  Equip(type, asset);
}

void BirdAssetManager::Equip(int type, const BirdAsset& asset) {
  if (!IsType(type)) {
    Log::Error(Format("There is no bird type {0}", type));
    return;
  }
  _syncAssetData.Equipped[type].front() = asset.birdAssetId;
  Save();
}

bool BirdAssetManager::IsBirdUnlocked(int type, const BirdAsset& asset) const {
  return IsType(type) && std::ranges::count(_syncAssetData.Bought[type], asset.birdAssetId) > 0;
}

bool BirdAssetManager::IsBirdEquipped(int type, const BirdAsset& asset) const {
  return IsType(type) && _syncAssetData.Equipped[type].front() == asset.birdAssetId;
}

const BirdAsset& BirdAssetManager::CurrentBirdAsset(int type) const {
  return GetBirdAssetBy(type, IsType(type) ? _syncAssetData.Equipped[type].front() : 0);
}

const BirdAsset* BirdAssetManager::ProcessBirdAsset() const {
  return _processType < 0 ? nullptr : &_processBirdAssetData[_processType];
}

void BirdAssetManager::UpdateBirdAssetProcess() {
  const int level = PlayerData::HighestLevel.Get();
  _processType = level <= kFirstLookLevel ? 0 : -1;
  // Takes the first match in row order, not the lowest level. At level 25, with unlock levels 5,
  // 20 and 30, type 1 is passed over and type 2 chosen.
  for (int type = 1; type < std::ssize(_processBirdAssetData) && _processType < 0; ++type) {
    if (_processBirdAssetData[type].levelUnlock >= level) _processType = type;
  }
}

const MyBirdsAsset& BirdAssetManager::GetBirdAssetData() {
  // Read on the first call and kept, so references into it stay good while the program runs.
  static const MyBirdsAsset table{LoadTable<std::vector<BirdAssetData>>("tables/bird_assets.json")};
  return table;
}

const BirdAssetData& BirdAssetManager::GetBirdAssetDataBy(int type) {
  const std::vector<BirdAssetData>& rows = GetBirdAssetData().rows;
  return FindOr(rows, &BirdAssetData::type, type, rows.at(0));
}

const BirdAsset& BirdAssetManager::GetBirdAssetBy(int type, int birdAssetId) {
  return FindOr(GetBirdAssetDataBy(type).assets, &BirdAsset::birdAssetId, birdAssetId,
                GetBirdAssetData().rows.at(0).assets.at(0));
}

const BirdAsset& BirdAssetManager::GetBirdProcessBirdAssetBy(int birdAssetId) const {
  return FindOr(_processBirdAssetData, &BirdAsset::birdAssetId, birdAssetId,
                _processBirdAssetData.at(0));
}

}  // namespace roost
