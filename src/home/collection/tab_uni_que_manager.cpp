/*
 * Sets the tab's dot from one remembered skin and the skin record.
 */
#include "home/collection/tab_uni_que_manager.h"

#include <algorithm>

#include "data/hub/data_manager.h"
#include "home/collection/bird_skin.h"
#include "home/collection/bird_skin_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(TabUniQueManager);

void TabUniQueManager::OnActivate() { OnActiveNoti(DataManager::UserTutorialData.isShowTutUnique); }

void TabUniQueManager::AddSkin(const BirdSkin& skin) {
  _skinVips = {{skin.BirdId(), skin.SkinIndex()}};
}

void TabUniQueManager::RemoveSkin(const BirdSkin& skin) {
  std::erase(_skinVips, Skin{skin.BirdId(), skin.SkinIndex()});
}

bool TabUniQueManager::CheckNoti() const {
  // With no skin remembered, or one that the record lacks, the answer is false and the dot goes
  // out.
  return std::ranges::any_of(_skinVips, [](const Skin& skin) {
    const SkinData* found = BirdSkinManager::FindSkin(skin.bird, skin.index);
    return found && !found->isBought;
  });
}

void TabUniQueManager::OnBuyedSkin(float delayTime) {
  // The check runs when the delay ends, so a purchase recorded meanwhile counts.
  After(delayTime, [this] { OnActiveNoti(CheckNoti()); });
}

}  // namespace roost
