#pragma once

#include "platform/outside/vibration.h"

/// Vibrates whatever the player's switch says; `SoundManager::PlayVibrate` respects it.
namespace roost::VibrationManager {

using Vibration::Cancel;
using Vibration::Vibrate;

/// The standard short vibration.
inline void Vibrate() {
  constexpr int kStandardMilliseconds = 50;
  Vibration::Vibrate(kStandardMilliseconds);
}

}  // namespace roost::VibrationManager
