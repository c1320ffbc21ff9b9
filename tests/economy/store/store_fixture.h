#pragma once

#include <ostream>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "support/play.h"

namespace roost {

/// What the player has that can be counted, or the difference between two such.
struct Wallet {
  int coins = 0;
  int hints = 0;
  int branches = 0;
  int undos = 0;
  int tickets = 0;
  int shards = 0;

  static Wallet Now() {
    return {PlayerData::TotalCoin.Get(),    PlayerData::HintNumber.Get(),
            PlayerData::BranchNumber.Get(), PlayerData::RedoNumber.Get(),
            PlayerData::AdTicket.Get(),     PlayerData::BirdShards};
  }

  Wallet Gain() const {
    const Wallet now = Now();
    return {now.coins - coins, now.hints - hints,     now.branches - branches,
            now.undos - undos, now.tickets - tickets, now.shards - shards};
  }

  bool operator==(const Wallet&) const = default;

  friend std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
    return out << wallet.coins << " coins, " << wallet.hints << " hints, " << wallet.branches
               << " branches, " << wallet.undos << " undos, " << wallet.tickets << " tickets, "
               << wallet.shards << " shards";
  }
};

/// The whole minutes of infinite lives that are left.
inline int InfiniteMinutes() {
  if (!DataManager::Live().IsInfinityLive()) return 0;
  int seconds = 0;
  const std::string left = DataManager::Live().RealTimeInfinity();
  for (const std::string_view part : Split(left, ':'))
    seconds = seconds * 60 + std::stoi(std::string(part));
  return seconds / 60;
}

/// Brings a player to a home screen that takes taps and offers nothing by itself.
inline void ArriveHome(Driver& game, int level = 9) {
  PlayerData::HighestLevel.Set(level);
  PlayerData::IsTutorialTaskShown.Set(true);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
}

}  // namespace roost
