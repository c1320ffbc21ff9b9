#pragma once

#include <filesystem>

#include "sounds/recording.h"

namespace roost {

/// Saves a recording as Ogg Vorbis. Throws when it cannot.
void WriteOgg(const Recording& recording, const std::filesystem::path& path);

}  // namespace roost
