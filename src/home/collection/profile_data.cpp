#include "home/collection/profile_data.h"

#include "data/sound/sound_manager.h"
#include "platform/core/format.h"

namespace roost {

std::string ProfileData::SkinName(int skinIndex) const {
  if (skinIndex <= 0 || skinIndex >= SkinCount()) return kDefaultSkin;
  return skinIndex == kSeasonalSkin ? seasonalSkin : Format("Skin{0}", skinIndex);
}

void ProfileData::PlayBirdSound() const {
  if (!sound.empty()) SoundManager::Instance().PlaySfxNoRewind(SoundClip::Load(sound));
}

}  // namespace roost
