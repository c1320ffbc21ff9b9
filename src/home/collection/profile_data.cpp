/*
 * Turns a skin index of one bird row into its names for the rig, the player and analytics. An
 * index outside the row's lists falls back to a default instead of reading past the end.
 */
#include "home/collection/profile_data.h"

#include "data/language/game_language.h"
#include "data/sound/sound_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace roost {

std::string ProfileData::SkinName(int skinIndex) const {
  if (skinIndex <= 0 || skinIndex >= SkinCount()) return kDefaultSkin;
  // In a row of six skins, 2 gives "Skin2" and 5 gives the row's own seasonal name.
  return skinIndex == kSeasonalSkin ? seasonalSkin : Format("Skin{0}", skinIndex);
}

void ProfileData::PlayBirdSound() const {
  if (!sound.empty()) SoundManager::Instance().PlaySfxNoRewind(SoundClip::Load(sound));
}

std::string ProfileData::ShownName() const { return GameLanguage::Get(nameKey); }

std::string ProfileData::ShownTitle() const { return GameLanguage::Get(titleKey); }

std::string ProfileData::ShownSkinName(int skinIndex) const {
  // Checked against the list of keys, not SkinCount, as that is the list read here.
  if (skinIndex >= 0 && skinIndex < std::ssize(birdNameKey)) {
    return GameLanguage::Get(birdNameKey[skinIndex]);
  }
  Log::Error(Format("Bird {0} has no skin {1}", id, skinIndex));
  return ShownName();
}

std::string ProfileData::StoredSkinName(int skinIndex) const {
  return skinIndex >= 0 && skinIndex < SkinCount() ? birdName[skinIndex] : "";
}

}  // namespace roost
