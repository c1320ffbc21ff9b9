#pragma once

#include <string>

/// The secret by which this install logs in: drawn at random on first use, and kept in the data
/// folder where only the player can read it. It is never logged or shown.
namespace roost::DeviceId {

/// What the backend keeps in the id's place. The id cannot be worked out from it.
std::string Digest();

}  // namespace roost::DeviceId
