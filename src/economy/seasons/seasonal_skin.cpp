/*
 * Finds the skin record at `kIndex` in a bird's list, buys and wears it, or reports whether it is
 * owned. `Dress` and `IsOwned` both go through `Find`, so a bird whose list is too short is logged
 * and counts as not owning the skin.
 */
#include "economy/seasons/seasonal_skin.h"

#include "data/config/const.h"
#include "framework/action_event.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace roost::SeasonalSkin {
namespace {

SkinData* Find(int bird) {
  std::vector<SkinData>& skins = BirdSkinManager::GetSkinDatas(bird);
  // Needs at least six entries: with five, 5 > 5 is false and the lookup fails. The pointer leads
  // into the vector itself, so `Dress` works on the listed record and not on a copy.
  if (skins.size() > kIndex) return &skins[kIndex];
  Log::Error(Format("Bird {0} has no seasonal skin", bird));
  return nullptr;
}

}  // namespace

bool Dress(int bird, const std::string& skinName) {
  SkinData* seasonal = Find(bird);
  if (!seasonal || seasonal->isBought) return false;
  // Clears the whole list before the new skin goes on, so no earlier one stays marked as applied.
  // A refused call has already returned and leaves these flags alone.
  for (SkinData& skin : BirdSkinManager::GetSkinDatas(bird)) skin.isApply = false;
  BirdSkinManager::BuySkinBird(*seasonal);
  BirdSkinManager::SetSkin(bird, skinName);
  ActionEvent::OnUpdateAchiviement(Const::Fashionista, 1);
  ActionEvent::OnShowSkin();
  ActionEvent::OnUnlockNewSkin();
  // The bird's page, if it is open, wears the skin at once, as after any purchase on it.
  if (PopupProfile* profile = PopupProfile::Find()) {
    profile->OnSkinGiven(bird, static_cast<int>(kIndex));
  }
  return true;
}

bool IsOwned(int bird) {
  const SkinData* seasonal = Find(bird);
  return seasonal && seasonal->isBought;
}

}  // namespace roost::SeasonalSkin
