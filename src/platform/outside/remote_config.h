#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Settings that can change without a new build. Locally they are one JSON object: remote.json in
/// the data folder, or else the shipped config/remote.json.
namespace roost::RemoteConfig {

/// On success the fetched values are active by the time of the answer. A failure changes nothing.
void FetchAndActivate(std::function<void(bool succeeded)> answer);

/// The active value as text; nothing for a key that was never fetched.
std::optional<std::string> Text(std::string_view key);

/// True only for a value that reads "true" or "1".
bool Flag(std::string_view key);

}  // namespace roost::RemoteConfig
