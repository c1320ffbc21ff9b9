#pragma once

#include <string_view>

namespace roost {

/// The part of `PlayerData` through which the cloud copy, which is all text, comes back. A text
/// that is not a valid value is logged, and leaves the device's value as it is.
struct CloudRestore {
  /// The cloud copy's values as `GetDataPlayfab` last saw them, for the player to compare.
  static inline int HighLevelData = 0;
  static inline int TotalCoinData = 0;
  static inline int TotalScoreData = 0;
  static inline int CurrentValueProcessGiftData = 0;
  static inline int ValueMaxProcessGiftData = 0;
  static inline int BirdShardServer = 0;

  static void GetDataPlayfab(std::string_view level, std::string_view coins,
                             std::string_view totalScore, std::string_view giftProgress,
                             std::string_view giftIndex, std::string_view birdShards);
  /// Whether the cloud copy holds progress. Nothing raises the score, so the level tells.
  static bool isGetDataPlayFabComplete() { return HighLevelData > 0; }

  static void PlayerDataEditor(std::string_view level, std::string_view coins,
                               std::string_view totalScore, std::string_view branches,
                               std::string_view hints, std::string_view undos);

  /// Each takes its owner's whole record, as JSON.
  static void SkinData(std::string_view record);
  static void ThemeData(std::string_view record);

  /// Each takes "true" or "false", in any letter case.
  static void TutBacked(std::string_view text);
  static void TutMoreBranch(std::string_view text);
  static void TutHintedFirst(std::string_view text);
  static void TutHintedSecond(std::string_view text);
  /// May turn ads off, but never takes a paid removal away.
  static void SetRemoveAds(std::string_view adsAreOn);

  static void SentCurrentValueProcessGift(std::string_view text);
  static void SentValueMaxProcessGift(std::string_view text);
};

}  // namespace roost
