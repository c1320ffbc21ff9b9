#pragma once

#include <functional>
#include <string_view>

#include "platform/core/json.h"

/// The analytics service. Locally, what it is told goes to services.jsonl and no further.
namespace roost::Analytics {

/// Named integers, reals and texts, in the order sent.
using Parameters = Json::Object;

/// Answers offline too. A check that ends in an error answers that the service is unavailable.
void CheckDependencies(std::function<void(bool available)> answer);

void SetCollectionEnabled(bool enabled);
void LogEvent(std::string_view name, const Parameters& parameters = {});
void SetUserProperty(std::string_view name, std::string_view value);

}  // namespace roost::Analytics
