/*
 * Carries a store purchase from its start to its delivery through a saved record kept per product
 * id. Start writes the bird and skin, and Grant reads them back, gives the skin, then tells the
 * achievements, analytics and open popups.
 */
#include "home/collection/skin_store_purchase.h"

#include <string>

#include "framework/action_event.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/stored_record.h"
#include "services/analytics/global_event_manager.h"

namespace roost::SkinStorePurchase {
namespace {

struct PendingSkin {
  int bird = 0;
  int skin = 0;
  JSON_MEMBERS(bird, skin)
};

// The key holds one skin per product, so a second start for the same product replaces the first.
std::string KeyOf(std::string_view productId) { return "skin_purchase_" + std::string(productId); }

}  // namespace

void Start(std::string_view productId, int birdId, int skinIndex) {
  SaveRecord(KeyOf(productId), PendingSkin{birdId, skinIndex});
}

void Grant(std::string_view productId) {
  const std::string key = KeyOf(productId);
  const std::optional<PendingSkin> pending = LoadRecord<PendingSkin>(key);
  // Removed before anything is given, so a repeated answer for this purchase finds no record.
  Prefs::Delete(key);
  if (!pending) return Log::Error("A skin was bought, but which one is not on record: " + key);

  BirdSkinManager::GiveSkin(pending->bird, pending->skin);
  ActionEvent::OnUpdateAchiviement("Fashionista", 1);
  const ProfileData& row = ProfileDataSO::Instance().Row(pending->bird);
  if (pending->skin < row.SkinCount()) {
    GlobalEventManager::Instance().OnTrackSkinUnlock(row.StoredSkinName(pending->skin));
  }
  ActionEvent::OnShowSkin();
  ActionEvent::OnUnlockNewSkin();
  if (PopupBirdSkinManager* popup = PopupBirdSkinManager::Find()) {
    // The profile page is told only when no open popup is selling this very skin.
    if (popup->IsSelling(pending->bird, pending->skin)) return popup->BuyWithIAP();
  }
  if (PopupProfile* profile = PopupProfile::Find())
    profile->OnSkinGiven(pending->bird, pending->skin);
}

}  // namespace roost::SkinStorePurchase
