#pragma once

#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "platform/outside/ads/full_screen_ad.h"
#include "platform/scene/component.h"

namespace roost {

/// What the direct network's interstitial and app-open ad share. One ad is held at a time, and a
/// failed load is not retried until somebody asks again.
class DirectFullScreenAd : public Component {
 public:
  /// Does nothing while a usable ad is held. One that has gone stale is dropped first.
  void LoadAd();
  /// `callback` runs when the ad closes or fails to open, or at once when there is no usable ad.
  void ShowAd(Action callback);
  void DestroyAd();
  void LogResponseInfo() const;

 protected:
  struct Kind {
    AdFormat format;
    /// What the log calls it, within a sentence and at the start of one.
    std::string noun;
    std::string subject;
    /// How long an ad may be shown after it has loaded; without one, for ever.
    std::optional<TimeSpan> lifetime;
    /// Whether a request that finds no ad starts a load.
    bool loadsWhenMissed;
  };

  DirectFullScreenAd(Kind kind, std::string unitId);

  void OnCreate() override;
  /// An ad that the player saw has closed and been destroyed.
  virtual void OnClosed() { LoadAd(); }

  Ad& GetAd() { return _ad; }

 private:
  bool IsUsable() const;
  void EndShow();

  Kind _kind;
  FullScreenAd _ad;
  bool _isHeld = false;
  DateTime _expireTime;
  Action _callback;
};

}  // namespace roost
