#pragma once

#include <string>

/// The lock of the home screen's free coin chest, which follows the device's clock.
namespace roost::FreeChest {

bool CanOpenChest();
/// The time until it opens again.
std::string NextOpenTime();
/// Locks it for an hour.
void UpdateTimeForNextOpen();

}  // namespace roost::FreeChest
