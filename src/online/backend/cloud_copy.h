#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/outside/backend/backend_types.h"

/// How the player's progress is written as the backend's texts, and read back from them. An upload
/// holds only some of the keys, so each is used only when it is there and valid.
namespace roost::CloudCopy {

inline constexpr char kSkins[] = "SkinJson";
/// These two are never read back.
inline constexpr char kThemes[] = "ThemeJson";
inline constexpr char kBirdAssets[] = "BirdAssetJson";

/// The device's values for these keys.
CloudData Collect(std::initializer_list<std::string_view> keys);

/// Makes the copy the device's progress.
void OnDataRecieved(const CloudData& data);
/// Fills the preview fields of `CloudRestore`, and stores nothing.
void OnDataPlayFab(const CloudData& data);

}  // namespace roost::CloudCopy
