/*
 * Describes the open bird page of the collection as JSON, one entry for each skin card that is
 * showing, and answers null while no page is open.
 */
#include "drive/collection_probe.h"

#include "home/collection/bird_skin.h"
#include "home/collection/item_skin_bird.h"
#include "home/collection/popup_bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"

namespace roost {

Json DescribeCollection() {
  const PopupProfile* collection = PopupProfile::Find();
  const ItemSkinBird* open = collection ? collection->OpenCard() : nullptr;
  if (!open) return {};
  Json skins = Json::Array();
  // Skipped cards leave gaps, so a skin's place in the answer can differ from its "index". Callers
  // should go by "index".
  for (const Ref<BirdSkin>& card : collection->birdSkin) {
    // The default look has no card of its own, and a seasonal one shows only in its season.
    if (!card || !card->GetNode().IsActiveSelf()) continue;
    const SkinData& skin = card->skinData();
    // "store" is true for a card whose `Shard` is 0; "crowns" is looked up by skin index, whatever
    // that flag says.
    skins.Add(Json::Object{{"index", card->SkinIndex()},
                           {"skin", card->SkinName},
                           {"name", card->Name},
                           {"owned", skin.isBought},
                           {"applied", skin.isApply},
                           {"crowns", PopupBirdSkinManager::GetSkinCost(card->SkinIndex())},
                           {"store", card->Shard == 0}});
  }
  return Json::Object{{"bird", open->indexs},
                      {"name", ProfileDataSO::Instance().Row(open->indexs).name},
                      {"skins", skins}};
}

}  // namespace roost
