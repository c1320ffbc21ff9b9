#pragma once

#include "framework/analytics_types.h"
#include "framework/singleton.h"
#include "platform/core/date_time.h"

namespace roost {

/// The one door to advertising. It applies the ad policy (the hybrid switch, the network, the
/// remove-ads purchase, start levels and the gaps between full-screen ads), picks one of the two
/// networks and starts them both at launch.
///
/// A refused interstitial or app-open ad runs its close callback at once, so the caller's flow goes
/// on as if the ad had been seen. Any callback may be empty.
class IAAManager : public SingletonComponent<IAAManager> {
 public:
  /// Seconds between app-open ads. Half of it separates full-screen ads of different kinds.
  static constexpr int AppOpenBreakTime = 25;
  /// Interstitials come from the direct network until more than this many have closed.
  static constexpr int MaxInterCountToShowAdMob = 20;

  /// The mediation network has started. The loading screen waits for it.
  static inline bool CanLoadAds = false;
  static inline bool IsShowingAd = false;

  /// When each kind last ended; at first, when the game started.
  static inline DateTime LastTimeShowInter;
  static inline DateTime LastTimeShowVideo;
  static inline DateTime LastTimeShowAppOpen;

  /// Starts the networks.
  static void OnInit();

  static void LoadBanner();
  /// `isMax` chooses the mediation network's banner over the direct network's.
  static void ShowBanner(bool isMax);
  static void HideBanner(bool hideAdMob, bool hideMax);
  static void DestroyBanner();

  static void LoadInter();
  static void ShowInter(Action closeCallback, AdLocation adLocation);

  static void LoadAppOpen();
  static void ShowAppOpen(Action closeCallback);

  static void LoadVideo();
  /// Offline, or with no video ready, it shows a toast and runs no callback. Game code uses
  /// `RewardedVideo::Play`, which keeps the rules for paying.
  static void ShowVideo(Action rewardCallback, Action closeCallback, Action clickCallback,
                        AdLocation adLocation);

  static bool IsRemoveAds();
  static bool CanShowInter();
  static bool CanShowAppOpen();
  /// Whether interstitials have passed to the mediation network.
  static bool IsInterMediated();

  // What the networks' wrappers report.

  /// A full-screen ad begins or ends: sets `IsShowingAd`, and the mask that blocks input.
  static void OnShowAdMask(bool value);
  static void OnTrackInterShow();
  static void OnTrackVideoShow();
  static void OnTrackVideoComplete();

 protected:
  void OnCreate() override;

 private:
  void InitMAX();
  void InitAdMob();
};

}  // namespace roost
