#pragma once

/// Whether the device is online. The outside services that need a connection fail while it is not.
namespace roost::Network {

/// True until `SetReachable` says otherwise.
bool IsReachable();
void SetReachable(bool reachable);

}  // namespace roost::Network
