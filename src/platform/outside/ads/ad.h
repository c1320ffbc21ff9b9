#pragma once

#include <cstdint>
#include <string>

#include "platform/core/event.h"
#include "platform/core/json.h"
#include "platform/outside/service.h"

namespace roost {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

/// What the mediation network reports about an impression.
struct AdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string placement;
  /// In US dollars.
  double revenue = 0;
};

/// What the direct network pays for an impression.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;

  /// In currency units. Single precision is what the reports downstream have always carried.
  double Amount() const { return static_cast<float>(micros) / 1e6F; }
};

/// One ad unit of either network, and the notices that every format gives. Each notice comes on a
/// later frame than the call that led to it, and none comes once the ad is destroyed.
class Ad : public Object {
 public:
  /// With the network's description of its response, and with its error.
  Event<const std::string&> loaded;
  Event<const std::string&> loadFailed;
  Event<> impression;
  Event<> clicked;
  /// Content that covers the game has opened, and closed.
  Event<> opened;
  Event<> closed;
  /// The revenue of an impression: from the mediation network, and from the direct one.
  Event<const AdInfo&> revenuePaid;
  Event<const AdValue&> paid;

  const std::string& UnitId() const { return _unitId; }
  std::string ResponseInfo() const;

 protected:
  /// `network` is `Service::MediatedAds` or `Service::DirectAds`.
  Ad(Service network, AdFormat format, std::string unitId);

  AdFormat Kind() const { return _format; }

  void Record(std::string_view call, Json::Object args = {}) const;
  /// Records `call`, and runs `answer` when the network answers, unless the ad is gone by then.
  void Ask(std::string_view call, std::function<void(bool succeeded)> answer,
           Json::Object args = {});
  void ReportLoad(bool succeeded) const;
  void ReportImpression() const;

 private:
  Service _network;
  AdFormat _format;
  std::string _unitId;
};

}  // namespace roost
