#pragma once

#include <map>
#include <span>

#include "platform/core/json_record.h"

namespace roost {

/// Three flags for each page of the story, by its index.
struct UserIntroColor {
  /// The page is coloured in.
  std::map<int, bool> data;
  /// The page has been looked at.
  std::map<int, bool> isCheck;
  /// The page's gift has been claimed.
  std::map<int, bool> giftData;

  JSON_MEMBERS(data, isCheck, giftData)
};

/// The part of `DataManager` that keeps the story's record. A page without an entry reads false.
class StoryIntroStore {
 public:
  static inline UserIntroColor dataColor;

  static void SaveColorIntro();
  /// Stores a new record of so many pages when there is none.
  static void LoadColorIntro(int pages);

  static bool IsColor(int index) { return IsSet(dataColor.data, index); }
  static void SetBool(int index) { Mark(dataColor.data, index); }
  static bool IsCheck(int index) { return IsSet(dataColor.isCheck, index); }
  static void SetNoti(int index) { Mark(dataColor.isCheck, index); }
  static bool IsClaimGift(int index) { return IsSet(dataColor.giftData, index); }
  static void SetGift(int index) { Mark(dataColor.giftData, index); }

  /// Whether a page that the player has reached is still unread. Pages open in order, each at its
  /// level in `unlockLevels`.
  static bool HasUnreadPage(std::span<const int> unlockLevels);

 private:
  static bool IsSet(const std::map<int, bool>& flags, int index) {
    return flags.contains(index) && flags.at(index);
  }
  static void Mark(std::map<int, bool>& flags, int index);
};

}  // namespace roost
