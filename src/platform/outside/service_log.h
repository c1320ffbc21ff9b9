#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/json.h"
#include "platform/outside/service.h"

/// services.jsonl in the data folder: one line for each call to an outside service.
namespace roost::ServiceLog {

/// A full file becomes services.1.jsonl, replacing the one before it.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;

/// Keep tokens, keys and device ids out of `args`. Trouble with the file is ignored, and while the
/// disk has no room for the progress nothing is written.
void Record(Service service, std::string_view call, Json::Object args = {});

/// Raised with each line's `{"service","call","args"}`, whether or not a data folder is open.
Event<const Json&>& OnRecorded();

}  // namespace roost::ServiceLog
