#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "platform/outside/analytics.h"

namespace roost {

/// Starts analytics, messaging and the remote configuration at launch, tells the loading screen
/// that this is over whether or not it worked, and then starts the ads. Every analytics event and
/// user property leaves the game through it; those that come before the service is up are dropped.
class FirebaseManager : public SingletonComponent<FirebaseManager> {
 public:
  void SendEvent(const std::string& eName, const Analytics::Parameters& parameters = {});
  void SetUserPropeties(const std::string& name, const std::string& property);

  /// Fetches the remote configuration, and applies it to `AppConfig` whenever it arrives.
  void FetchValue();

  /// `defaultValue` when the key is missing or holds no whole number.
  static int GetNumberValue(std::string_view valueName, int defaultValue);
  static bool GetBooleanValue(std::string_view valueName);

 protected:
  void OnFirstActive() override;

 private:
  Steps Init();
  void OnDependenciesChecked(bool available);

  bool _checkAnswered = false;
  bool _firebaseInitDone = false;
};

}  // namespace roost
