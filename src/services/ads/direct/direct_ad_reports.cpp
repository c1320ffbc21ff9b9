/*
 * Attaches logging and revenue reporting to an ad's events. Subscribe an ad once only, before its
 * first load: a second call would report each payment twice, and a late one would miss earlier
 * notices.
 */
#include "services/ads/direct/direct_ad_reports.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/outside/ads/ad.h"
#include "services/analytics/global_event_manager.h"
#include "services/attribution/adjust_manager.h"

namespace roost {
namespace {

constexpr const char* kNetworkName = "GoogleAdMob";

}  // namespace

void ReportDirectAd(Ad& ad, const std::string& subject, const std::string& format) {
  const auto logging = [&](const char* what) {
    // The finished line is stored in the handler, which runs long after `subject` and `what` may
    // be gone.
    return [line = subject + what] { Log::Info(line); };
  };
  ad.impression.Subscribe(logging(" recorded an impression."));
  ad.clicked.Subscribe(logging(" was clicked."));
  ad.opened.Subscribe(logging(" full screen content opened."));
  ad.closed.Subscribe(logging(" full screen content closed."));
  ad.loadFailed.Subscribe([subject](const std::string& error) {
    Log::Error(subject + " failed to load an ad with error : " + error);
  });
  // Copies the names and unit id for the same reason. Each payment goes to analytics as an amount,
  // and to attribution as the whole value with its currency.
  ad.paid.Subscribe([subject, format, unit = ad.UnitId()](const AdValue& value) {
    Log::Info(subject + Format(" paid {0} {1}.", value.Amount(), value.currencyCode));
    GlobalEventManager::Instance().OnTrackAdImpressionAdMob(value.Amount(), kNetworkName, unit,
                                                            format);
    AdjustManager::OnTrackAdMobAdRevenue(value, kNetworkName, unit, format);
  });
}

}  // namespace roost
