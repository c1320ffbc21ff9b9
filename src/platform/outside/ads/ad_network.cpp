/*
 * Logs each request to a network and passes its answer on to the caller.
 */
#include "platform/outside/ads/ad_network.h"

#include "platform/outside/service_log.h"

namespace roost::AdNetwork {
namespace {

void Start(Service network, Action onStarted) {
  ServiceLog::Record(network, "Start");
  // The outcome is dropped, so `onStarted` runs even when the answer is a failure.
  Outside::Answer(network, [onStarted](bool) { Call(onStarted); });
}

}  // namespace

void StartMediated(std::string_view, Action onStarted) { Start(Service::MediatedAds, onStarted); }

void StartDirect(Action onStarted) { Start(Service::DirectAds, onStarted); }

std::string CountryCode() { return ""; }

void ShowConsentForm(std::function<void(const std::string&)> answer) {
  ServiceLog::Record(Service::MediatedAds, "ShowConsentForm");
  // Either outcome gives the same error text.
  Outside::Answer(Service::MediatedAds,
                  [answer](bool) { Call(answer, "Placeholder ads have no consent form"); });
}

}  // namespace roost::AdNetwork
