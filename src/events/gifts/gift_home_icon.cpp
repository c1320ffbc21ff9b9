/*
 * Drives a home screen entry from two layout values: the gift picks both the popup to open and the
 * records that the dot follows, and the unlock level decides visibility. The level is compared
 * once, when the icon is first active, whereas the dot is worked out again each frame.
 */
#include "events/gifts/gift_home_icon.h"

#include "data/player/player_data.h"
#include "events/gifts/gifts_manager.h"
#include "events/gifts/popup_daily_gift.h"
#include "events/gifts/popup_weekly_gifts.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(GiftHomeIcon);

void GiftHomeIcon::Bind(Binder& bind) {
  bind.Field("gift", _gift);
  bind.Field("levelUnlock", _levelUnlock);
  bind.Field("dot", _dot);
  bind.Handler("OpenGift", [this] { Open(); });
}

void GiftHomeIcon::OnFirstActive() { SetActive(PlayerData::HighestLevel.Get() >= _levelUnlock); }

// The records change under popups and at midnight, so the dot asks every frame; it costs nothing.
void GiftHomeIcon::OnFrame() { _dot->SetActive(HasGift()); }

void GiftHomeIcon::Open() const {
  switch (_gift) {
    case Gift::Daily:
      return PopupDailyGift::Instance().Open();
    case Gift::Weekly:
      return PopupWeeklyGifts::Instance().Open();
  }
}

bool GiftHomeIcon::HasGift() const {
  switch (_gift) {
    case Gift::Daily:
      // The daily dot goes out with the first box, since the remaining boxes cost a video. The
      // weekly dot stays while either a calendar day or a two-day box can be claimed.
      return !GiftsManager::IsFirstOpenGift();
    case Gift::Weekly:
      return GiftsManager::CanClaimGiftWeeklyGift() || GiftsManager::CanClaimGiftBox();
  }
  return false;
}

}  // namespace roost
