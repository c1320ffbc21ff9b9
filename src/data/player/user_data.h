#pragma once

#include "data/player/user_performance.h"
#include "platform/scene/component.h"

namespace roost {

/// Keeps the player's statistics, which it loads when it is created. Each change is made in memory,
/// and with `save` the whole record is then stored.
class UserData : public Component {
 public:
  static inline UserPerformance Performance;

  static void SaveUserPerformance();

  /// In whole percent.
  static int WinRate();
  /// Going by the survey; an unanswered question puts the player in the group.
  static bool IsInAdUserGroup();
  static bool IsStoryShown(int storyId);

  static void UpdateUserGender(std::string answer, bool save) {
    Set(Performance.UserGender, std::move(answer), save);
  }
  static void UpdateUserAge(std::string answer, bool save) {
    Set(Performance.UserAge, std::move(answer), save);
  }
  static void UpdateUserPuzzle(std::string answer, bool save) {
    Set(Performance.UserPuzzle, std::move(answer), save);
  }

  static void AddPlay(bool save);
  static void AddWin(bool save);
  static void AddLose(bool save);
  static void UpdatePlayInSession(bool save) { Add(Performance.PlayInSession, 1, save); }
  static void ResetPlayInSession(bool save) { Set(Performance.PlayInSession, 0, save); }
  static void UpdateLastTimePlay(std::string date, bool save) {
    Set(Performance.LastTimePlay, std::move(date), save);
  }

  /// These two reach the store with the next save.
  static void SetPayer() { Performance.IsPayer = true; }
  static void SetProfileSaved() { Performance.IsProfileSaved = true; }

  /// The first of either tells analytics which group the player now belongs to.
  static void AddVideoCount(bool save);
  static void AddPurchaseCount(bool save);

  static void AddInterCount(bool save) { Add(Performance.InterCount, 1, save); }
  static void AddUserValue(double value, bool save) {
    Set(Performance.UserValue, Performance.UserValue + value, save);
  }
  static void AddPurchaseValue(double value, bool save) {
    Set(Performance.PurchaseValue, Performance.PurchaseValue + value, save);
  }
  static void AddGoldEarn(int coins, bool save) { Add(Performance.GoldEarn, coins, save); }
  static void AddGoldSpend(int coins, bool save) { Add(Performance.GoldSpend, coins, save); }
  static void AddGemEarn(int gems, bool save) { Add(Performance.GemEarn, gems, save); }
  static void AddGemSpend(int gems, bool save) { Add(Performance.GemSpend, gems, save); }

  static void UpdateLastGiftAwayReceived(int offer, bool save) {
    Set(Performance.LastGiftAwayReceived, offer, save);
  }
  static void UpdateLastGiftAwayRejected(int offer, bool save) {
    Set(Performance.LastGiftAwayRejected, offer, save);
  }
  static void UpdateDailyFreeGift(bool save) { Add(Performance.DailyFreeGift, -1, save); }
  static void ResetDailyFreeGift(bool save) {
    Set(Performance.DailyFreeGift, UserPerformance::kFreeGiftsPerDay, save);
  }

  static void UpdateStoryShown(int storyId, bool save);
  static void UpdateUnlockSkinCount(bool save) { Add(Performance.UnlockSkinCount, 1, save); }
  static void UpdateUnlockBuildingCount(bool save) {
    Add(Performance.UnlockBuildingCount, 1, save);
  }
  static void UpdateGachaSkinCount(bool save) { Add(Performance.GachaSkinCount, 1, save); }

 protected:
  void OnCreate() override;

 private:
  template <class T>
  static void Set(T& member, T value, bool save) {
    member = std::move(value);
    if (save) SaveUserPerformance();
  }
  static void Add(int& member, int amount, bool save = false) {
    Set(member, SaturatingAdd(member, amount), save);
  }
};

}  // namespace roost
