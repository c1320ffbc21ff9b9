/*
 * Holds one flag for the whole process, changed by `SetReachable` without probing any connection.
 */
#include "platform/outside/network.h"

namespace roost::Network {
namespace {

bool isReachable = true;

}  // namespace

bool IsReachable() { return isReachable; }

void SetReachable(bool reachable) { isReachable = reachable; }

}  // namespace roost::Network
