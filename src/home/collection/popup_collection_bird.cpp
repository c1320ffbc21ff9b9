/*
 * Logs the id, name and title of each profile row when the page opens, then shows it; the Close
 * handler does nothing more than hide it.
 */
#include "home/collection/popup_collection_bird.h"

#include "home/collection/profile_data_so.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupCollectionBird);

void PopupCollectionBird::Bind(Binder& bind) {
  bind.Handler("Close", [this] { Hide(); });
}

void PopupCollectionBird::Open() {
  for (const ProfileData& row : ProfileDataSO::Instance().profileData) {
    Log::Error(Format("ID = {0}/ {1} - {2}", row.id, row.name, row.title));
  }
  Show();
}

}  // namespace roost
