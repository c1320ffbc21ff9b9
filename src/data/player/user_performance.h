#pragma once

#include <optional>
#include <string>

#include "platform/core/json_record.h"

namespace roost {

/// The player's statistics, which offers and ad rules are aimed by. `UserData` keeps them.
struct UserPerformance {
  static constexpr int kFreeGiftsPerDay = 3;

  /// Answers to the survey.
  std::string UserGender;
  std::string UserAge;
  std::string UserPuzzle;

  /// Levels started since the game was.
  int PlayInSession = 0;
  /// `Play` is always `Win` plus `Lose`: a start counts as a loss until it is won.
  int Play = 0;
  int Win = 0;
  int Lose = 0;
  int WinStreak = 0;
  int LoseStreak = 0;
  int GachaSkinCount = 0;
  bool IsPayer = false;
  bool IsProfileSaved = false;
  int InterCount = 0;
  int VideoCount = 0;
  int GoldEarn = 0;
  int GoldSpend = 0;
  int GemEarn = 0;
  int GemSpend = 0;
  /// Ad revenue so far.
  double UserValue = 0;
  int DailyFreeGift = kFreeGiftsPerDay;
  int PurchaseCount = 0;
  double PurchaseValue = 0;
  int LoginDay = 0;
  int SessionStart = 0;
  int LastGiftAwayReceived = 0;
  int LastGiftAwayRejected = 0;
  /// When a level last started or ended, for `DateTime::Parse`; empty before the first.
  std::string LastTimePlay;
  bool GiftPackWelcomeReceived = false;
  int UnlockSkinCount = 0;
  int UnlockBuildingCount = 0;
  /// The ids of the stories shown, as in "[1][4]".
  std::optional<std::string> StoryShown;

  JSON_MEMBERS(UserGender, UserAge, UserPuzzle, PlayInSession, Play, Win, Lose, WinStreak,
               LoseStreak, GachaSkinCount, IsPayer, IsProfileSaved, InterCount, VideoCount,
               GoldEarn, GoldSpend, GemEarn, GemSpend, UserValue, DailyFreeGift, PurchaseCount,
               PurchaseValue, LoginDay, SessionStart, LastGiftAwayReceived, LastGiftAwayRejected,
               LastTimePlay, GiftPackWelcomeReceived, UnlockSkinCount, UnlockBuildingCount,
               StoryShown)
};

}  // namespace roost
