/*
 * Takes one full-screen ad through loading, showing and disposal. `_isHeld` turns true on a load
 * and false on disposal, and together with the expiry time it decides whether a request shows the
 * ad or misses. Closing and failing to open both end in `EndShow`, then a new load may begin.
 */
#include "services/ads/direct/direct_full_screen_ad.h"

#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "services/ads/direct/direct_ad_reports.h"
#include "services/ads/iaa_manager.h"

namespace roost {

// The format is read from `_kind`, as `kind` has been moved from; `_kind` must therefore stay
// declared before `_ad`.
DirectFullScreenAd::DirectFullScreenAd(Kind kind, std::string unitId)
    : _kind(std::move(kind)), _ad(Service::DirectAds, _kind.format, std::move(unitId)) {}

void DirectFullScreenAd::LoadAd() {
  if (IsUsable() || _ad.IsLoading()) return;
  DestroyAd();
  Log::Info("Loading " + _kind.noun + ".");
  _ad.Load();
}

void DirectFullScreenAd::ShowAd(Action callback) {
  if (!IsUsable()) {
    Log::Error(_kind.subject + " is not ready yet.");
    Call(callback);
    // An ad still held here is stale or not ready, so it is replaced whatever the kind.
    if (_isHeld || _kind.loadsWhenMissed) LoadAd();
    return;
  }
  Log::Info("Showing " + _kind.noun + ".");
  _callback = std::move(callback);
  IAAManager::OnShowAdMask(true);
  _ad.Show();
}

void DirectFullScreenAd::DestroyAd() {
  if (!std::exchange(_isHeld, false)) return;
  Log::Info("Destroying " + _kind.noun + ".");
  _ad.Discard();
}

void DirectFullScreenAd::LogResponseInfo() const {
  if (_isHeld) Log::Info(_ad.ResponseInfo());
}

void DirectFullScreenAd::OnCreate() {
  ReportDirectAd(_ad, _kind.subject, std::string(EnumName(_kind.format)));
  _ad.loaded.Subscribe(this, [this](const std::string& response) {
    Log::Info(_kind.subject + " loaded with response : " + response);
    _isHeld = true;
    // Without a lifetime the expiry lies at the end of time, and `IsUsable` needs no special case.
    _expireTime = _kind.lifetime ? DateTime::Now() + *_kind.lifetime : DateTime::MaxValue();
  });
  _ad.closed.Subscribe(this, [this] {
    // The old ad goes first; otherwise the load started by `OnClosed` could find it still held.
    EndShow();
    OnClosed();
  });
  _ad.showFailed.Subscribe(this, [this](const std::string& error) {
    Log::Error(_kind.subject + " failed to open full screen content with error : " + error);
    EndShow();
    LoadAd();
  });
}

bool DirectFullScreenAd::IsUsable() const {
  return _isHeld && _ad.IsReady() && DateTime::Now() < _expireTime;
}

void DirectFullScreenAd::EndShow() {
  // Clears the member before running the callback, so it cannot run twice.
  Call(std::exchange(_callback, {}));
  DestroyAd();
}

}  // namespace roost
