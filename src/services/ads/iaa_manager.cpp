/*
 * Decides whether an ad may load or show, and which network serves it. Forced ads (banners,
 * interstitials and app-open ads) pass the shared checks at the top, then the rules of their own
 * kind; rewarded videos need only the network. The wrappers report back through `OnShowAdMask` and
 * the time stamps, which the next request is judged by. At launch `OnInit` starts mediation, whose
 * callback starts the direct network and the first loads.
 */
#include "services/ads/iaa_manager.h"

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "platform/layout/binder.h"
#include "platform/outside/ads/ad_network.h"
#include "services/ads/ad_settings.h"
#include "services/ads/direct/ad_mob_manager.h"
#include "services/ads/max_applovin_manager.h"

namespace roost {

ROOST_COMPONENT(IAAManager);

namespace {

// Whole-number division: 25 / 2 gives 12 seconds.
constexpr int kGapBetweenKinds = IAAManager::AppOpenBreakTime / 2;
/// How much further than its gap a stamp is set back, to be sure that the gap is over.
constexpr double kBackdateMargin = 2;

bool HasElapsed(int seconds, DateTime since) {
  return (DateTime::Now() - since).TotalSeconds() >= seconds;
}

// Leaves the remove-ads purchase out, because `ShowBanner` must tell the two refusals apart.
bool AreForcedAdsOn() { return !AppConfig::IsHybrid && GlobalSetting::NetworkRequirement(); }

bool MayForceAds() { return AreForcedAdsOn() && !IAAManager::IsRemoveAds(); }

// Covers what both forced full-screen kinds share: no ad on screen, and 12 seconds since the last
// video. The gaps after an interstitial or app-open ad are tested by the callers.
bool MayShowFullScreen() {
  return MayForceAds() && !IAAManager::IsShowingAd &&
         HasElapsed(kGapBetweenKinds, IAAManager::LastTimeShowVideo);
}

}  // namespace

void IAAManager::OnInit() {
  if (IAAManager* manager = Find()) manager->InitMAX();
}

void IAAManager::LoadBanner() {
  if (MayForceAds() && AppConfig::Instance().CanShowBanner()) MaxApplovinManager::OnLoadBanner();
}

// With forced ads off, or offline, the banners are left as they are. A player who has removed ads,
// or for whom the config allows no banner, has both networks' banners hidden instead.
void IAAManager::ShowBanner(bool isMax) {
  if (!AreForcedAdsOn()) return;
  if (IsRemoveAds() || !AppConfig::Instance().CanShowBanner()) {
    HideBanner(true, true);
  } else if (isMax) {
    MaxApplovinManager::OnShowBanner();
  } else {
    AdMobManager::OnShowBanner(AppConfig::Instance().UseCollapsiveBanner);
  }
}

void IAAManager::HideBanner(bool hideAdMob, bool hideMax) {
  if (hideAdMob) AdMobManager::OnHideBanner();
  if (hideMax) MaxApplovinManager::OnHideBanner();
}

void IAAManager::DestroyBanner() {
  AdMobManager::OnDestroyBanner();
  MaxApplovinManager::OnDestroyBanner();
}

void IAAManager::LoadInter() {
  if (!MayForceAds() || !AppConfig::Instance().CanLoadInter()) return;
  if (IsInterMediated()) {
    MaxApplovinManager::OnLoadInter();
  } else {
    AdMobManager::OnLoadInter();
  }
}

void IAAManager::ShowInter(Action closeCallback, AdLocation adLocation) {
  if (!MayShowFullScreen() || !CanShowInter()) return Call(closeCallback);
  // Set once the ad has passed every check and before the network is asked, so a refused request
  // leaves the previous location in place.
  GlobalSetting::UpdateAdLocation(adLocation);
  if (IsInterMediated()) {
    MaxApplovinManager::OnShowInter(closeCallback);
  } else {
    AdMobManager::OnShowInter(closeCallback);
  }
}

void IAAManager::LoadAppOpen() {
  if (MayForceAds() && AppConfig::Instance().CanLoadInter()) AdMobManager::OnLoadAppOpen();
}

void IAAManager::ShowAppOpen(Action closeCallback) {
  // Three gaps must be over: 12 seconds since a video, 12 since an interstitial and 25 since the
  // last app-open ad.
  if (MayShowFullScreen() && HasElapsed(kGapBetweenKinds, LastTimeShowInter) && CanShowAppOpen()) {
    AdMobManager::OnShowAppOpen(closeCallback);
  } else {
    Call(closeCallback);
  }
}

void IAAManager::LoadVideo() { MaxApplovinManager::OnLoadVideo(); }

// Neither the remove-ads purchase nor the gaps apply here, as the player asks for these ads.
void IAAManager::ShowVideo(Action rewardCallback, Action closeCallback, Action clickCallback,
                           AdLocation adLocation) {
  if (!GlobalSetting::NetworkRequirement()) {
    Noti::Instance().ShowNoti(GameLanguage::Get(Const::KEY_NO_INTERNET));
    return;
  }
  GlobalSetting::UpdateAdLocation(adLocation);
  MaxApplovinManager::OnShowVideo(rewardCallback, closeCallback, clickCallback);
}

bool IAAManager::IsRemoveAds() { return !PlayerData::IsNotRemoveAds.Get(); }

bool IAAManager::CanShowInter() {
  const AppConfig& config = AppConfig::Instance();
  return HasElapsed(config.AdFrequencyTime(), LastTimeShowInter) && config.CanShowInter();
}

bool IAAManager::CanShowAppOpen() {
  return HasElapsed(AppOpenBreakTime, LastTimeShowAppOpen) && AppConfig::Instance().CanShowInter();
}

bool IAAManager::IsInterMediated() {
  // A count of 20 still means the direct network; 21 is the first that means mediation.
  return UserData::Performance.InterCount > MaxInterCountToShowAdMob;
}

void IAAManager::OnShowAdMask(bool value) {
  // The flag is set before the event, so listeners that read it see the new state.
  IsShowingAd = value;
  ActionEvent::OnShowAdMask(value);
}

void IAAManager::OnTrackInterShow() { PlayerData::CountTotalAdInterShown.Add(1); }

void IAAManager::OnTrackVideoShow() { PlayerData::CountTotalAdVideoShown.Add(1); }

void IAAManager::OnTrackVideoComplete() { PlayerData::CountTotalAdVideoCompleted.Add(1); }

void IAAManager::OnCreate() {
  SingletonComponent::OnCreate();
  CanLoadAds = IsShowingAd = false;
  // Counting from now means that the gaps hold from the start. `InitAdMob` later lifts two of
  // them.
  LastTimeShowInter = LastTimeShowVideo = LastTimeShowAppOpen = DateTime::Now();
}

// The direct network is started from mediation's callback, so it never starts if that callback
// does not come. `CanLoadAds` is raised last, after the first loads have been requested.
void IAAManager::InitMAX() {
  AdNetwork::StartMediated(AdSettings::Instance().MAX_SDK_KEY, Owned([this] {
                             InitAdMob();
                             LoadBanner();
                             LoadInter();
                             LoadAppOpen();
                             LoadVideo();
                             CanLoadAds = true;
                           }));
}

void IAAManager::InitAdMob() {
  AdNetwork::StartDirect([] {
    // Neither gap holds back the first ad of its kind. The gap after a video still does.
    const DateTime past = DateTime::Now().AddSeconds(-kBackdateMargin);
    // With a frequency of 30 seconds the stamp lies 32 seconds back; the app-open stamp below lies
    // 27 back, for its gap of 25.
    LastTimeShowInter = past.AddSeconds(-AppConfig::Instance().AdFrequencyTime());
    LastTimeShowAppOpen = past.AddSeconds(-AppOpenBreakTime);
    // Puts the direct banner in place of the mediated one, which `InitMAX` may have loaded
    // already.
    HideBanner(false, true);
    ShowBanner(false);
  });
}

}  // namespace roost
