/*
 * Loads, changes and saves the player's theme record, and finds the next theme to earn from the
 * theme table and the highest level. The record is read on creation; Unlock and Equip change it in
 * memory and save at once. The next theme is a pointer into a constant static table, so it stays
 * valid between updates.
 */
#include "home/collection/theme_asset_manager.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "online/backend/play_fab_manager.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {

ROOST_COMPONENT(ThemeAssetManager);

namespace {

constexpr std::string_view kKey = "Saved";
/// Below this level the next theme is the table's second, whatever level that asks for.
constexpr int kFirstThemeLevel = 6;

}  // namespace

void ThemeAssetManager::OnCreate() {
  SingletonComponent::OnCreate();
  LoadSavedThemes();
}

void ThemeAssetManager::LoadSaveData(const Action& onComplete) {
  const std::optional<Record> stored = LoadRecord<Record>(kKey);
  _syncThemeData = stored.value_or(Record());
  // CurrentTheme and Equip use the first id unchecked, so a stored empty list gets theme 0.
  if (_syncThemeData.Equipped.empty()) _syncThemeData.Equipped = {0};
  if (!stored) Save();
  if (onComplete) onComplete();
}

void ThemeAssetManager::Save() {
  SaveRecord(kKey, _syncThemeData);
  if (auto* backend = PlayFabManager::Find()) backend->SaveThemeAsset();
}

void ThemeAssetManager::Unlock(const Theme& theme) {
  // Equip does the saving, so both changes go out in one write.
  _syncThemeData.Bought.push_back(theme.themeId);
  Equip(theme);
}

void ThemeAssetManager::Equip(const Theme& theme) {
  _syncThemeData.Equipped.front() = theme.themeId;
  Save();
}

bool ThemeAssetManager::IsThemeUnlocked(const Theme& theme) const {
  return std::ranges::count(_syncThemeData.Bought, theme.themeId) > 0;
}

void ThemeAssetManager::UpdateThemeProcess() {
  const std::vector<Theme>& themes = GetThemeAssetData().ThemeAssetData;
  const int level = PlayerData::HighestLevel.Get();
  _processTheme = nullptr;
  // Starts at the second row and stops at the first match. At level 12, with rows asking for 10
  // and 20, it picks 20; past the last row it stays null.
  for (std::size_t row = 1; row < themes.size() && !_processTheme; ++row) {
    if (level < kFirstThemeLevel || themes[row].levelUnlock >= level) _processTheme = &themes[row];
  }
}

const MyThemeAsset& ThemeAssetManager::GetThemeAssetData() {
  static const MyThemeAsset table{LoadTable<std::vector<Theme>>("tables/themes.json")};
  return table;
}

const Theme& ThemeAssetManager::GetThemeById(int themeId) {
  const std::vector<Theme>& themes = GetThemeAssetData().ThemeAssetData;
  const auto found = std::ranges::find(themes, themeId, &Theme::themeId);
  return found != themes.end() ? *found : themes.at(0);
}

}  // namespace roost
