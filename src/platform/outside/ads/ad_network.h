#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/event.h"

/// The two ad networks as a whole; `FullScreenAd` and `BannerAd` are their ads. Locally both serve
/// placeholder cards.
namespace roost::AdNetwork {

/// Each reports that it has started whatever its state: a network in trouble fails its loads.
void StartMediated(std::string_view sdkKey, Action onStarted);
void StartDirect(Action onStarted);

/// Where the mediation network places the device; empty when it can't tell, as it can't locally.
std::string CountryCode();

/// Lets the player revise their consent to personalised ads, and answers with an error or an empty
/// text. Placeholders collect nothing, so locally there is no form and the answer says so.
void ShowConsentForm(std::function<void(const std::string& error)> answer);

}  // namespace roost::AdNetwork
