/*
 * Holds what the ad formats share: logging calls, waiting for the network's answer and raising the
 * notices. A format calls `Ask`, and its answer then leads to the report methods.
 */
#include "platform/outside/ads/ad.h"

#include "platform/core/format.h"
#include "platform/outside/service_log.h"

namespace roost {
namespace {

constexpr const char* kAdSource = "Placeholder";

}  // namespace

Ad::Ad(Service network, AdFormat format, std::string unitId)
    : _network(network), _format(format), _unitId(std::move(unitId)) {}

std::string Ad::ResponseInfo() const { return Format("{0} for {1}", kAdSource, _unitId); }

void Ad::Record(std::string_view call, Json::Object args) const {
  // Put in front, so that format and unit precede the call's own arguments in every record.
  args.insert(args.begin(), {{"format", EnumName(_format)}, {"unit", _unitId}});
  ServiceLog::Record(_network, call, std::move(args));
}

void Ad::Ask(std::string_view call, std::function<void(bool)> answer, Json::Object args) {
  Record(call, std::move(args));
  Outside::Answer(_network, [self = Ref<Ad>(this), answer](bool succeeded) {
    // Answers may capture a bare `this`, as this check stops them once the ad is gone.
    if (self) answer(succeeded);
  });
}

void Ad::ReportLoad(bool succeeded) const {
  if (succeeded) {
    loaded(ResponseInfo());
  } else {
    loadFailed("No fill");
  }
}

void Ad::ReportImpression() const {
  impression();
  // A placeholder earns nothing, and says so.
  if (_network == Service::MediatedAds) {
    revenuePaid({kAdSource, _unitId, std::string(EnumName(_format)), "", 0});
  } else {
    paid({0, "USD"});
  }
}

}  // namespace roost
