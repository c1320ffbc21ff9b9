/*
 * Carries ad requests to the mediation network and its events back to the game. `OnCreate`
 * subscribes to both full-screen slots once; the static methods then load and show through the
 * single instance. A show stores its callbacks and raises the ad mask, and `EndShow` undoes this
 * when the ad closes or fails to show, then loads the next ad. A failed load schedules its own
 * retry. Paid impressions of all three formats meet in `OnAdRevenuePaidEvent`, which passes them
 * to analytics and attribution.
 */
#include "services/ads/max_applovin_manager.h"

#include <algorithm>

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/user_data.h"
#include "framework/toasts/noti.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "services/ads/ad_settings.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"
#include "services/attribution/adjust_manager.h"

namespace roost {

ROOST_COMPONENT(MaxApplovinManager);

namespace {

/// The pause before a retry doubles this often: from 2 s to 64 s.
constexpr int kMaxRetryDoublings = 6;

const AdSettings::MediatedUnits& Units() { return AdSettings::Instance().mediated; }

}  // namespace

MaxApplovinManager::MaxApplovinManager()
    : _inter{{Service::MediatedAds, AdFormat::Interstitial, Units().interstitial}},
      _video{{Service::MediatedAds, AdFormat::Rewarded, Units().rewarded}} {}

// The banner is created on the first request and again on the first one after `OnDestroyBanner`,
// so the revenue subscription is made once for each banner object. Further calls only load, and
// only while nothing is loaded.
void MaxApplovinManager::OnLoadBanner() {
  MaxApplovinManager* self = Find();
  if (!self) return;
  std::optional<BannerAd>& banner = self->_banner;
  if (!banner) {
    banner.emplace(Service::MediatedAds, Units().banner, BannerSize::Adaptive);
    banner->revenuePaid.Subscribe(self, &MaxApplovinManager::OnAdRevenuePaidEvent);
  }
  if (!banner->IsLoaded()) banner->Load({{"adaptive_banner", "true"}});
}

void MaxApplovinManager::OnShowBanner() {
  if (auto* self = Find(); self && self->_banner) self->_banner->Show();
}

void MaxApplovinManager::OnHideBanner() {
  if (auto* self = Find(); self && self->_banner) self->_banner->Hide();
}

void MaxApplovinManager::OnDestroyBanner() {
  if (auto* self = Find()) self->_banner.reset();
}

bool MaxApplovinManager::IsBannerShown() {
  const MaxApplovinManager* self = Find();
  return self && self->_banner && self->_banner->IsVisible();
}

void MaxApplovinManager::OnLoadInter() {
  if (auto* self = Find()) self->_inter.ad.Load();
}

// Without an instance the request ends here and `closeCallback` does not run either, so a caller
// can count on the callback only while the manager exists.
void MaxApplovinManager::OnShowInter(Action closeCallback) {
  MaxApplovinManager* self = Find();
  if (!self) return;
  if (!self->_inter.ad.IsReady()) {
    Log::Error("No mediated interstitial is ready");
    return Call(closeCallback);
  }
  Log::Info("Showing a mediated interstitial");
  // Stored before `Show`, so that the closed or failed handler finds it however soon it comes.
  self->_inter.closeCallback = std::move(closeCallback);
  IAAManager::OnShowAdMask(true);
  self->_inter.ad.Show();
}

void MaxApplovinManager::OnLoadVideo() {
  if (auto* self = Find()) self->_video.ad.Load();
}

void MaxApplovinManager::OnShowVideo(Action rewardCallback, Action closeCallback,
                                     Action clickCallback) {
  MaxApplovinManager* self = Find();
  if (!self) return;
  if (!self->_video.ad.IsReady()) {
    Noti::Instance().ShowNoti(GameLanguage::Get(Const::KEY_OVER_AD));
    // The three callbacks are dropped here, so the load started now serves a later request and not
    // this one.
    return OnLoadVideo();
  }
  self->_videoRewardCallback = std::move(rewardCallback);
  self->_video.closeCallback = std::move(closeCallback);
  self->_videoClickCallback = std::move(clickCallback);
  IAAManager::OnShowAdMask(true);
  self->_video.ad.Show();
}

void MaxApplovinManager::OnCreate() {
  SingletonComponent::OnCreate();
  for (Slot* slot : {&_inter, &_video}) {
    KeepLoaded(*slot);
    slot->ad.revenuePaid.Subscribe(this, &MaxApplovinManager::OnAdRevenuePaidEvent);
  }
  ListenToInterstitial();
  ListenToVideo();
}

// The handlers hold `slot` by reference, which works because both slots are members of this object
// and are never moved by it.
void MaxApplovinManager::KeepLoaded(Slot& slot) {
  slot.ad.loaded.Subscribe(this, [&slot](const std::string& response) {
    Log::Info("Loaded a mediated ad: " + response);
    slot.retryAttempt = 0;
  });
  slot.ad.loadFailed.Subscribe(this, [this, &slot](const std::string&) {
    // The count goes up before it is used, so the first failure waits 1 << 1 = 2 s, the third 8 s,
    // and the sixth and later ones 64 s. A successful load sets it back to 0.
    slot.retryAttempt = std::min(slot.retryAttempt + 1, kMaxRetryDoublings);
    // Stops a retry that is still waiting, so that two failures in a row do not leave two loads
    // pending.
    slot.retry.Stop();
    slot.retry = After(static_cast<float>(1 << slot.retryAttempt), [&slot] { slot.ad.Load(); });
  });
}

void MaxApplovinManager::ListenToInterstitial() {
  // A failed show stamps the time as a closed one does, but only a closed interstitial is added to
  // the player's count.
  const auto end = [this] {
    IAAManager::LastTimeShowInter = DateTime::Now();
    EndShow(_inter);
  };
  _inter.ad.opened.Subscribe(this, IAAManager::OnTrackInterShow);
  _inter.ad.showFailed.Subscribe(this, [end](const std::string&) { end(); });
  _inter.ad.closed.Subscribe(this, [end] {
    UserData::AddInterCount(true);
    end();
  });
}

void MaxApplovinManager::ListenToVideo() {
  _video.ad.opened.Subscribe(this, IAAManager::OnTrackVideoShow);
  // The callback is taken out before it runs, so a second click on the same ad calls nothing.
  _video.ad.clicked.Subscribe(this, [this] { Call(std::exchange(_videoClickCallback, {})); });
  _video.ad.rewarded.Subscribe(this, [this] {
    IAAManager::OnTrackVideoComplete();
    Call(std::exchange(_videoRewardCallback, {}));
    UserData::AddVideoCount(true);
  });
  _video.ad.showFailed.Subscribe(this, [this](const std::string&) { EndShow(_video); });
  _video.ad.closed.Subscribe(this, [this] {
    IAAManager::LastTimeShowVideo = DateTime::Now();
    EndShow(_video);
  });
}

// The mask goes down before the callback, so whatever the callback opens is not started under it.
// The callback leaves the slot before it runs, so it runs once, and one stored by a new show from
// inside it is not wiped.
void MaxApplovinManager::EndShow(Slot& slot) {
  IAAManager::OnShowAdMask(false);
  Call(std::exchange(slot.closeCallback, {}));
  slot.ad.Load();
}

void MaxApplovinManager::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
  // An impression without a network name is reported to neither service.
  if (adInfo.networkName.empty()) return;
  GlobalEventManager::Instance().OnTrackAdImpression(adInfo);
  AdjustManager::OnTrackMaxAdRevenue(adInfo);
}

}  // namespace roost
