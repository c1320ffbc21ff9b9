/*
 * Holds the skin record and follows a change with a save to local storage and to the backend
 * manager, if there is one. Load fits the stored record to the bird table; Restore checks a
 * backend copy, stores its text and passes through the same Load. GiveSkin and WearSkin share
 * PutOn, which changes the record without saving, so that each call ends in one save.
 */
#include "home/collection/bird_skin_manager.h"

#include "data/config/const.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "home/collection/profile_data_so.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/profile_player_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {

ROOST_COMPONENT(BirdSkinManager);

namespace {

constexpr std::string_view kKey = Const::KEY_SAVE_UNLOCKSKIN;

}  // namespace

void BirdSkinManager::Save() {
  SaveRecord(kKey, userDataBirdSkin);
  if (auto* backend = PlayFabManager::Find()) backend->SaveSkinBird();
}

void BirdSkinManager::Load() {
  const std::optional<UserDataBirdSkin> stored = LoadRecord<UserDataBirdSkin>(kKey);
  if (stored) userDataBirdSkin = *stored;
  userDataBirdSkin.FitToTable(PlayerData::HighestLevel.Get());
  // An empty optional also compares unequal, so a first run saves here as well.
  if (userDataBirdSkin != stored) Save();
}

bool BirdSkinManager::Restore(std::string_view json) {
  const std::optional<UserDataBirdSkin> record = ParseRecord<UserDataBirdSkin>(json);
  // Checked before anything is stored, so a bad copy cannot replace the local record. One without
  // birds is refused too.
  if (!record || record->data.empty()) {
    Log::Error("The backend's skin record is unreadable; keeping this device's");
    return false;
  }
  // The text goes through storage so that Load fits it to the table like a local record. If the
  // fitting changes it, the result is saved again.
  Prefs::SetString(kKey, std::string(json));
  Load();
  return true;
}

void BirdSkinManager::AddBirdData(BirdData bird) {
  userDataBirdSkin.AddBirdData(std::move(bird));
  Save();
}

void BirdSkinManager::AddBirdSkinData(int index, SkinData skin) {
  userDataBirdSkin.AddBirdSkinData(index, skin);
  Save();
}

void BirdSkinManager::UnlockBird(int id) {
  userDataBirdSkin.UnlockBird(id);
  Save();
}

void BirdSkinManager::OnClickBirdUnlocked(int id) {
  userDataBirdSkin.OnClickBirdUnlocked(id);
  // Raised after the record is marked, so a listener that reads the record finds the bird already
  // met.
  ActionEvent::OnShowMyBirdNotiIcon();
  Save();
}

void BirdSkinManager::SetSkin(int index, std::string name) {
  userDataBirdSkin.SetSkin(index, std::move(name));
  Save();
}

// The argument must refer to an entry of the live record. With a copy, the purchase would be
// marked on the copy and the save would miss it.
void BirdSkinManager::BuySkinBird(SkinData& skin) {
  UserDataBirdSkin::BuySkin(skin);
  Save();
  if (auto* profile = ProfilePlayerManager::Find()) profile->UpdateCostumeSkinOwner();
}

SkinData* BirdSkinManager::FindSkin(int birdId, int skinIndex) {
  std::vector<SkinData>& skins = GetSkinDatas(birdId);
  // The index is a position in the list and is not compared with the skin's id.
  if (skinIndex < 0 || skinIndex >= std::ssize(skins)) return nullptr;
  return &skins[skinIndex];
}

namespace {

/// Leaves the skin the only one worn, without saving; null when the bird lacks it.
SkinData* PutOn(int birdId, int skinIndex) {
  SkinData* skin = BirdSkinManager::FindSkin(birdId, skinIndex);
  // Both checks come before the first write, so a failed call leaves the worn skin on.
  if (!skin || !ProfileDataSO::Instance().Has(birdId)) {
    Log::Error(Format("Bird {0} has no skin {1}", birdId, skinIndex));
    return nullptr;
  }
  // All marks are cleared before the one is set; the other way round, the loop would take off the
  // new skin too. With skin 1 of three worn, asking for 2 leaves only 2 marked.
  for (SkinData& each : BirdSkinManager::GetSkinDatas(birdId)) each.isApply = false;
  skin->isApply = true;
  BirdSkinManager::userDataBirdSkin.SetSkin(
      birdId, ProfileDataSO::Instance().Row(birdId).SkinName(skinIndex));
  return skin;
}

}  // namespace

void BirdSkinManager::GiveSkin(int birdId, int skinIndex) {
  if (SkinData* skin = PutOn(birdId, skinIndex)) BuySkinBird(*skin);
}

// Ownership is not checked here, so the caller has to pass a skin that is owned.
void BirdSkinManager::WearSkin(int birdId, int skinIndex) {
  if (PutOn(birdId, skinIndex)) Save();
}

// Gives the live list, so a caller that edits it must also call Save.
std::vector<SkinData>& BirdSkinManager::GetSkinDatas(int id) {
  return userDataBirdSkin.GetBirdData(id).skinData;
}

std::string BirdSkinManager::GetSkinName(int index, bool isEquipped, bool showLockedSkins) {
  return userDataBirdSkin.GetSkinName(index, isEquipped, showLockedSkins);
}

int BirdSkinManager::GetSumShardsSkinUnlocked() {
  return userDataBirdSkin.GetSumShardsSkinUnlocked(PriceShard);
}

const std::string& BirdSkinManager::GetSkeleton(int id) {
  return ProfileDataSO::Instance().Row(id).birdSkin;
}

}  // namespace roost
