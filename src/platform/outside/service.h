#pragma once

#include <functional>
#include <string_view>

namespace roost {

/// Everything outside the game that it calls on. Each has a local implementation.
enum class Service {
  MediatedAds,
  DirectAds,
  Analytics,
  Messaging,
  RemoteConfig,
  Attribution,
  Store,
  Backend,
  Social,
  Review,
  Notifications,
  Share,
  Vibration,
  Browser,
};

/// How a service answers. A slow one succeeds, `Outside::kSlowSeconds` late.
enum class ServiceMode { Ok, Fail, Slow };

/// What a call needs in order to succeed.
enum class Needs { Network, Nothing };

/// What the implementations of the outside services share: when and how they answer.
namespace Outside {

inline constexpr double kSlowSeconds = 5;

/// The service's name in services.jsonl and in the driver.
std::string_view NameOf(Service service);

void SetMode(Service service, ServiceMode mode);
/// The same by name, where "ads" stands for both ad networks. False for an unknown name.
bool SetMode(std::string_view name, ServiceMode mode);

/// Whether a call made now would succeed.
bool IsWorking(Service service, Needs needs = Needs::Network);

/// Runs `answer` exactly once, on a later frame, with what `IsWorking` says now. The answers of one
/// service come in the order asked. Shutting the engine down drops those still due.
void Answer(Service service, std::function<void(bool succeeded)> answer,
            Needs needs = Needs::Network);

}  // namespace Outside
}  // namespace roost
