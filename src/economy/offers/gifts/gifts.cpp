/*
 * Turns a kind of gift into amounts and into the text that describes them. `Of` reads the player's
 * balances at the moment of the call, so two calls can give different gifts; whoever shows a gift
 * must keep that `Gift` and grant the same one. A gift of one thing is described from `value`, a
 * pack from `goods`.
 */
#include "economy/offers/gifts/gifts.h"

#include <algorithm>

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"

namespace roost {

namespace {

using enum EnumGiftAwayType;

constexpr int kCoinStep = 50;
constexpr int kMostCoinSteps = 3;
constexpr int kFewestShards = 2;
constexpr int kMostShards = 5;

/// The inline sprites that stand for a gift of one thing.
enum Sprite {
  kCoin = 0,
  kLife = 1,
  kSkinChest = 4,
  kShard = 9,
  kTicket = 10,
  kTime = 12,
  kUndo = 13,
  kHint = 14,
  kBranch = 15,
  kInfiniteLives = 16,
};

/// The balance rounded up to the next step.
int CoinGift() {
  // Subtracting one first keeps exact multiples on their own step: 50 gives 49 / 50 + 1 = 1 step,
  // or 50 coins, while 51 gives 2 steps, or 100. An empty balance gives -1 / 50 + 1 = 1, as
  // integer division drops the fraction. From 101 up the gift stays at 150.
  const int steps = (PlayerData::TotalCoin.Get() - 1) / kCoinStep + 1;
  return kCoinStep * std::clamp(steps, 1, kMostCoinSteps);
}

int ShardsToNextSpin() {
  // Zero or negative once the player has enough shards for a spin.
  return AppConfig::Instance().PriceToSpinBirdSkin() - PlayerData::BirdShards;
}

std::string ShardDetail() {
  // This is the whole shortfall, not the clamped gift: with 9 missing, the text offers 5 shards
  // and names 9.
  const int missing = ShardsToNextSpin();
  if (missing < 0) return "";
  return "<br>" + GameLanguage::Get("txt_shard_left", Format("<color=red>{0}</color>", missing));
}

std::string Count(int sprite, int value, const std::string& detail = "") {
  return Format("<size=88><sprite={0}>X{1}</size>{2}", sprite, value, detail);
}

}  // namespace

Gift Gift::Of(EnumGiftAwayType type) {
  switch (type) {
    case Coin:
      // `value` feeds the text and `goods` the delivery, so both must hold the same amount.
      return {type, CoinGift(), {.coins = CoinGift()}};
    case SkinShard:
      // One missing shard still gives 2, and so does a negative shortfall; 9 missing give 5.
      return {type, std::clamp(ShardsToNextSpin(), kFewestShards, kMostShards)};
    case BoosterBranch:
      return {type, 1, {.branches = 1}};
    case AdTicket:
      return {type, 2, {.tickets = 2}};
    case BoosterUndo:
      return {type, 1, {.undos = 1}};
    case BoosterRuleBreaker:
      return {type, 1, {.hints = 1}};
    case ExtraTime:
      // Only the text uses this number. The grant calls `AdsLimitModeController` without an
      // amount, so changing it here changes only what is promised.
      return {type, 60};
    case InfiniteLives:
      return {type, 10, {.infiniteMinutes = 10}};
    case FullLives:
      return {type, 0, {.refillsLives = true}};
    case PackHelp:
      return {type, 1, {.coins = 20, .hints = 1, .undos = 3}};
    case PackWelcome:
      return {type, 1, {.hints = 1, .undos = 3, .infiniteMinutes = 10}};
    case PackWelcomeBack:
      return {type, 1, {.coins = 100, .hints = 2, .undos = 6, .tickets = 2, .infiniteMinutes = 30}};
    default:
      // Covers the kinds with no goods of their own, such as a skin chest, whose count of one is
      // read from `value`.
      return {type, 1};
  }
}

std::string Gift::Text() const {
  // There is no default, so a kind added without a case ends up with the empty text below.
  switch (type) {
    case None:
      break;
    case Coin:
      return Count(kCoin, value);
    case SkinShard:
      return Count(kShard, value, ShardDetail());
    case BoosterBranch:
      return Count(kBranch, value);
    case AdTicket:
      return Count(kTicket, value);
    case BoosterUndo:
      return Count(kUndo, value);
    case SkinChest:
      return Count(kSkinChest, value);
    case BoosterRuleBreaker:
      return Count(kHint, value);
    case AddInstantBranch:
      // The plus turns the enumerator into an integer for `Format`. `Count` does not need it,
      // because its parameter is already an `int`.
      return Format("<size=88><sprite={0}></size>{1}", +kBranch,
                    "<br>" + GameLanguage::Get("txt_branch_infor"));
    case RemoveCage:
      return GameLanguage::Get("txt_remove_cage");
    case ExtraTime:
      return Format("<size=88><sprite={0}>+{1}s</size>", +kTime, value);
    case InfiniteLives:
      return Format("<size=88><sprite={0}></size><br>{1}", +kInfiniteLives,
                    GameLanguage::Get("txt_gift_infinite_lives",
                                      Format("<color=#00CC00>{0}</color>", value)));
    case FullLives:
      return Format("<sprite={0}> {1}", +kLife, GameLanguage::Get("txt_lives_refill"));
    case PackHelp:
      // The pack texts spell out the sprite numbers, so a change to `Sprite` has to be repeated in
      // them.
      return Format(
          "<size=88><sprite=14></size> X{0} <size=88><sprite=13></size> X{1} "
          "<size=88><sprite=0></size> X{2}",
          goods.hints, goods.undos, goods.coins);
    case PackWelcome:
      return Format(
          "<size=88><sprite=16></size>{0} <size=88><sprite=14></size> X{1} "
          "<size=88><sprite=13></size> X{2}",
          GameLanguage::Get("txt_pack_minutes", goods.infiniteMinutes), goods.hints, goods.undos);
    case PackWelcomeBack:
      return Format(
          "<size=88><sprite=16></size><size=68>{0}</size> "
          "<size=88><sprite=14></size><size=68>X{1}</size> "
          "<size=88><sprite=13></size><size=68>X{2}</size><br>"
          "<size=88><sprite=0></size><size=68>X{3}</size> "
          "<size=88><sprite=10></size><size=68>X{4}</size>",
          GameLanguage::Get("txt_pack_minutes", goods.infiniteMinutes), goods.hints, goods.undos,
          goods.coins, goods.tickets);
  }
  return "";
}

}  // namespace roost
