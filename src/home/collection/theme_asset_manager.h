#pragma once

#include <vector>

#include "framework/singleton.h"
#include "home/collection/theme.h"

namespace roost {

/// Keeps the record of which level themes are bought, and which one is in use.
class ThemeAssetManager : public SingletonComponent<ThemeAssetManager> {
 public:
  /// Takes up the stored record, or a new player's when there is none that can be read.
  void LoadSaveData(const Action& onComplete = {});
  void LoadSavedThemes(const Action& onComplete = {}) { LoadSaveData(onComplete); }
  void Save();

  /// Buys the theme and puts it to use.
  void Unlock(const Theme& theme);
  void Equip(const Theme& theme);
  bool IsThemeUnlocked(const Theme& theme) const;
  bool IsThemeEquipped(const Theme& theme) const { return CurrentTheme().themeId == theme.themeId; }

  const Theme& CurrentTheme() const { return GetThemeById(_syncThemeData.Equipped.front()); }
  /// The next theme to be earned, as of the last `UpdateThemeProcess`; null when there is none.
  const Theme* ProcessTheme() const { return _processTheme; }
  void UpdateThemeProcess();

  static const MyThemeAsset& GetThemeAssetData();
  static const Theme& GetThemeById(int themeId);

 private:
  struct Record {
    /// Never empty; only the first id counts.
    std::vector<int> Equipped{0};
    std::vector<int> Bought{0};

    JSON_MEMBERS(Equipped, Bought)
  };

  void OnCreate() override;
  void OnFirstActive() override { UpdateThemeProcess(); }

  Record _syncThemeData;
  const Theme* _processTheme = nullptr;
};

}  // namespace roost
