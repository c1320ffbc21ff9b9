#pragma once

#include <string>

/// The attribution service, which ties revenue to the campaign that brought the player. Nothing
/// comes back from it. Locally, what it is told goes to services.jsonl and no further.
namespace roost::Attribution {

/// An event of the attribution account. The service knows it by its token; logs show its name.
struct AccountEvent {
  std::string name;
  std::string token;
};

struct Revenue {
  double amount = 0;
  std::string currency;
};

struct AdRevenue {
  std::string source;
  Revenue revenue;
  std::string network;
  std::string unit;
  std::string placement;
};

void TrackEvent(const AccountEvent& event);
void TrackEvent(const AccountEvent& event, const Revenue& revenue);
void TrackAdRevenue(const AdRevenue& report);

}  // namespace roost::Attribution
