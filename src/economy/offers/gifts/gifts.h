#pragma once

#include <string>

#include "economy/store/goods.h"

namespace roost {

/// The numbers are stored in the player's statistics.
enum class EnumGiftAwayType {
  None,
  Coin,
  SkinShard,
  BoosterBranch,
  AdTicket,
  BoosterUndo,
  SkinChest,
  BoosterRuleBreaker,
  AddInstantBranch,
  RemoveCage,
  ExtraTime,
  InfiniteLives,
  FullLives,
  PackHelp,
  PackWelcome,
  PackWelcomeBack,
};

/// One gift, as it is offered to the player at this moment.
struct Gift {
  /// Gifts claimed since the game started, not counting those that help within a level.
  static inline int GiftAwayReceivedCount = 0;

  /// Sizes the gift to what the player has.
  static Gift Of(EnumGiftAwayType type);

  /// Describes it, with inline sprites.
  std::string Text() const;
  /// Hands it over. One that helps within a level gives nothing anywhere else.
  void Grant() const;

  EnumGiftAwayType type = EnumGiftAwayType::None;
  /// The amount of a gift of one thing.
  int value = 0;
  Goods goods;
};

/// Records that the welcome gift was claimed or declined, so that it is not offered again.
void MarkWelcomeGiftTaken();

}  // namespace roost
