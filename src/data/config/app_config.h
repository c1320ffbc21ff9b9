#pragma once

namespace roost {

/// The game's tunables, read from config/app.json on first use; the level gates that follow from
/// them; and the flags that the loading screen waits for.
class AppConfig {
 public:
  /// Throws `FatalError` when the file won't load.
  static AppConfig& Instance();

  /// While true, interstitials and app-open ads are skipped.
  static inline bool IsHybrid = true;

  /// Each is raised by its owner, once that is ready.
  static inline bool LevelDataLoaded = false;
  static inline bool QuestDataLoaded = false;
  static inline bool AchievementDataLoaded = false;
  static inline bool FirebaseLoaded = false;

  static bool UnlockShop();
  static bool UnlockCoinReward();
  static bool UnlockEventSaveBird();
  static bool UnlockLuckyWheel();
  static bool UnlockSkinChest() { return false; }

  /// Hides the level's bars, for pictures of the board.
  bool IsDeactiveUI = false;
  /// Shows the developer panel in the settings.
  bool IsHack = false;
  bool IsDebug = false;

  int InitialCoin = 100;
  int LevelUnlockBirdRace = 20;
  int LevelUnlockGoldenPass = 40;
  int LevelUnlockSkyward = 100;
  int LevelUnlockAdventure = 20;
  int LevelShowButtons = 2;
  int LevelCanGoHome = 1;
  /// Seconds granted for each move of a level with a time limit.
  float TimePerMove = 2;
  int QuestValue = 2;
  int InitialCollapsiveLevel = 3;
  bool UseCollapsiveBanner = false;
  /// The birds of a completed branch fly away at once.
  bool ChimBayDiNgay = true;
  int LiveRefillPrice = 600;
  int BaseCoinValue = 0;
  /// What coin rewards are multiples of; it starts as `BaseCoinValue`.
  int BASE_COIN_VALUE = 0;

  void SetDefaultConfigValue() { BASE_COIN_VALUE = BaseCoinValue; }

  /// These three are stored when set, and from then on the stored value wins over the file's.
  int InitialInterstitialLevel() const;
  void SetInitialInterstitialLevel(int level);
  int InitialBannerLevel() const;
  void SetInitialBannerLevel(int level);
  int MaxFreeUndoPerLevel() const;
  void SetMaxFreeUndoPerLevel(int count);

  /// The fewest seconds between two interstitials; never under 10.
  int AdFrequencyTime() const;
  void SetAdFrequencyTime(int seconds) { _adFrequencyTime = seconds; }

  /// Interstitials are loaded one level before they may show.
  bool CanLoadInter() const;
  bool CanShowInter() const;
  bool CanShowBanner() const;
  bool CanShowPackRemoveAds() const;

  bool IsLockBirdRaceButton() const { return false; }
  bool IsLockGoldenPassButton() const { return false; }
  bool IsLockSkywardButton() const { return false; }
  bool IsLockAdventure() const { return false; }

  bool IsFirstTimeGacha() const;
  /// The coins that the next roll of the skin spin costs.
  int PriceToSpinBirdSkin() const;

  void Members(auto& member) {
    member("IsDeactiveUI", IsDeactiveUI);
    member("IsHack", IsHack);
    member("IsDebug", IsDebug);
    member("InitialCoin", InitialCoin);
    member("InitialInterstitialLevel", _initialInterstitialLevel);
    member("InitialBannerLevel", _initialBannerLevel);
    member("AdFrequencyTime", _adFrequencyTime);
    member("LevelUnlockBirdRace", LevelUnlockBirdRace);
    member("LevelUnlockGoldenPass", LevelUnlockGoldenPass);
    member("LevelUnlockSkyward", LevelUnlockSkyward);
    member("LevelUnlockAdventure", LevelUnlockAdventure);
    member("LevelShowButtons", LevelShowButtons);
    member("LevelCanGoHome", LevelCanGoHome);
    member("TimePerMove", TimePerMove);
    member("MaxFreeUndoPerLevel", _maxFreeUndoPerLevel);
    member("QuestValue", QuestValue);
    member("InitialCollapsiveLevel", InitialCollapsiveLevel);
    member("UseCollapsiveBanner", UseCollapsiveBanner);
    member("ChimBayDiNgay", ChimBayDiNgay);
    member("LiveRefillPrice", LiveRefillPrice);
    member("BaseCoinValue", BaseCoinValue);
  }

 private:
  int _initialInterstitialLevel = 4;
  int _initialBannerLevel = 1;
  int _adFrequencyTime = 90;
  int _maxFreeUndoPerLevel = 5;
};

}  // namespace roost
