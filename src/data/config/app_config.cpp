/*
 * Loads the game's settings once and answers questions about levels, ads and prices from them. The
 * level gates compare against the player's highest level, while three of the settings let a stored
 * preference override the loaded value.
 */
#include "data/config/app_config.h"

#include <algorithm>
#include <array>

#include "data/config/const.h"
#include "data/player/player_data.h"
#include "platform/core/json_record.h"

namespace roost {
namespace {

constexpr int kShopLevel = 5;
constexpr int kCoinRewardLevel = 10;
constexpr int kSaveBirdLevel = 15;
constexpr int kLuckyWheelLevel = 30;
constexpr int kShortestAdInterval = 10;

/// By the number of paid rolls so far; the last price holds from then on.
constexpr std::array kSpinPrices{0, 200, 500, 800, 1200};

// The level itself counts: a gate of 5 is open at 5.
bool HasReached(int level) { return PlayerData::HighestLevel.Get() >= level; }

// The loaded value serves as the default, so it holds until a setter has stored another.
int Overridden(std::string_view key, int shipped) { return StoredInt{key, shipped}.Get(); }

}  // namespace

AppConfig& AppConfig::Instance() {
  static AppConfig instance = [] {
    auto config = LoadTable<AppConfig>("config/app.json");
    // Has to follow the load, as it copies the loaded `BaseCoinValue` into `BASE_COIN_VALUE`.
    config.SetDefaultConfigValue();
    return config;
  }();
  return instance;
}

bool AppConfig::UnlockShop() { return HasReached(kShopLevel); }
bool AppConfig::UnlockCoinReward() { return HasReached(kCoinRewardLevel); }
bool AppConfig::UnlockEventSaveBird() { return HasReached(kSaveBirdLevel); }
bool AppConfig::UnlockLuckyWheel() { return HasReached(kLuckyWheelLevel); }

int AppConfig::InitialInterstitialLevel() const {
  return Overridden(Const::CONFIG_INITIAL_INTERSTITIAL_LEVEL, _initialInterstitialLevel);
}

void AppConfig::SetInitialInterstitialLevel(int level) {
  Prefs::SetInt(Const::CONFIG_INITIAL_INTERSTITIAL_LEVEL, level);
}

int AppConfig::InitialBannerLevel() const {
  return Overridden(Const::CONFIG_INITIAL_BANNER_LEVEL, _initialBannerLevel);
}

void AppConfig::SetInitialBannerLevel(int level) {
  Prefs::SetInt(Const::CONFIG_INITIAL_BANNER_LEVEL, level);
}

int AppConfig::MaxFreeUndoPerLevel() const {
  return Overridden(Const::MAX_FREE_UNDO_PER_LEVEL, _maxFreeUndoPerLevel);
}

void AppConfig::SetMaxFreeUndoPerLevel(int count) {
  Prefs::SetInt(Const::MAX_FREE_UNDO_PER_LEVEL, count);
}

// The limit is applied on reading, so a file value or a setter's 5 comes back as 10.
int AppConfig::AdFrequencyTime() const { return std::max(_adFrequencyTime, kShortestAdInterval); }

// With the shown default of 4, loading begins at level 3 and showing at 4.
bool AppConfig::CanLoadInter() const { return HasReached(InitialInterstitialLevel() - 1); }
bool AppConfig::CanShowInter() const { return HasReached(InitialInterstitialLevel()); }
bool AppConfig::CanShowBanner() const { return HasReached(InitialBannerLevel()); }

bool AppConfig::CanShowPackRemoveAds() const {
  // The offer appears only when there are ads to remove: ads not yet bought off, and a banner or
  // an interstitial already due.
  return PlayerData::IsNotRemoveAds.Get() && (CanShowBanner() || CanShowInter());
}

bool AppConfig::IsFirstTimeGacha() const { return PlayerData::GachaSkinBirdFirstTime.Get() == 0; }

int AppConfig::PriceToSpinBirdSkin() const {
  const auto rolls = static_cast<std::size_t>(PlayerData::GachaSkinBirdFirstTime.Get());
  // No rolls give index 0, which is free; one roll costs 200 next; from four on the index stays at
  // 4, so seven rolls still give 1200.
  return kSpinPrices[std::min(rolls, kSpinPrices.size() - 1)];
}

}  // namespace roost
