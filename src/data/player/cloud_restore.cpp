/*
 * Brings the cloud copy's text back along two paths that share the same parsing and range checks.
 * GetDataPlayfab only fills the static copies used for comparison, while the other calls write to
 * the device's own storage. Integers and flags go through their stored property, so its afterSet
 * hook applies to a restored value too.
 */
#include "data/player/cloud_restore.h"

#include <algorithm>
#include <cctype>

#include "data/player/player_data.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/theme_asset_manager.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace roost {
namespace {

constexpr char kThemeKey[] = "Saved";

void LogRefused(std::string_view key) {
  Log::Warning(Format("The cloud copy has no valid value for \"{0}\"", key));
}

// Checks the property's own bounds before a value gets out. For HighestLevel, whose minimum is 1,
// "7" yields 7, while "0" parses but is refused and logged.
std::optional<int> ParseFor(const StoredInt& property, std::string_view text) {
  int value = 0;
  if (ParseValue(text, value) && value >= property.min && value <= property.max) return value;
  LogRefused(property.key);
  return std::nullopt;
}

// A refused text keeps the previous copy rather than resetting it to 0.
void Remember(int& copy, const StoredInt& property, std::string_view text) {
  copy = ParseFor(property, text).value_or(copy);
}

void Restore(const StoredInt& property, std::string_view text) {
  if (const std::optional<int> value = ParseFor(property, text)) property.Set(*value);
}

void Restore(const StoredFlag& flag, std::string_view text) {
  std::string lower(text);
  // Lowercasing lets "True" parse like "true". The lambda takes unsigned char because std::tolower
  // is undefined for negative char values.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool value = false;
  if (!ParseValue(lower, value)) return LogRefused(flag.key);
  flag.Set(value);
}

// Parses only to check that the root is a JSON object, then stores the text exactly as it came.
// The result tells the caller whether there is anything new to load.
bool RestoreRecord(std::string_view key, std::string_view text) {
  if (!ParseRecord<Json>(text).value_or(Json()).IsObject()) {
    LogRefused(key);
    return false;
  }
  Prefs::SetString(key, text);
  return true;
}

}  // namespace

void CloudRestore::GetDataPlayfab(std::string_view level, std::string_view coins,
                                  std::string_view totalScore, std::string_view giftProgress,
                                  std::string_view giftIndex, std::string_view birdShards) {
  Remember(HighLevelData, PlayerData::HighestLevel, level);
  Remember(TotalCoinData, PlayerData::TotalCoin, coins);
  Remember(TotalScoreData, PlayerData::TotalScore, totalScore);
  Remember(CurrentValueProcessGiftData, PlayerData::ProcessCurrentValue, giftProgress);
  Remember(ValueMaxProcessGiftData, PlayerData::ProcessValueMax, giftIndex);
  // The stored shard property is private to another source file, so a temporary one with the same
  // key supplies the default bounds and the name to log.
  Remember(BirdShardServer, {Const::KEY_BIRD_SHARDS}, birdShards);
}

void CloudRestore::PlayerDataEditor(std::string_view level, std::string_view coins,
                                    std::string_view totalScore, std::string_view branches,
                                    std::string_view hints, std::string_view undos) {
  Restore(PlayerData::HighestLevel, level);
  Restore(PlayerData::TotalCoin, coins);
  Restore(PlayerData::BranchNumber, branches);
  Restore(PlayerData::HintNumber, hints);
  Restore(PlayerData::RedoNumber, undos);
  Restore(PlayerData::TotalScore, totalScore);
}

void CloudRestore::SkinData(std::string_view record) { BirdSkinManager::Restore(record); }

void CloudRestore::ThemeData(std::string_view record) {
  if (!RestoreRecord(kThemeKey, record)) return;
  // The manager reloads only after the new record is in the store, since it is the stored record
  // that it has to pick up.
  ThemeAssetManager::Instance().LoadSaveData();
}

void CloudRestore::TutBacked(std::string_view text) { Restore(PlayerData::IsBacked, text); }
void CloudRestore::TutMoreBranch(std::string_view text) {
  Restore(PlayerData::IsMoreBranched, text);
}
void CloudRestore::TutHintedFirst(std::string_view text) {
  Restore(PlayerData::IsHintedFirst, text);
}
void CloudRestore::TutHintedSecond(std::string_view text) {
  Restore(PlayerData::IsHintedSecond, text);
}
void CloudRestore::SetRemoveAds(std::string_view adsAreOn) {
  // With ads on, "false" turns them off. Once they are off the text is not even parsed, so a stale
  // "true" cannot bring them back.
  if (PlayerData::IsNotRemoveAds.Get()) Restore(PlayerData::IsNotRemoveAds, adsAreOn);
}
void CloudRestore::SentCurrentValueProcessGift(std::string_view text) {
  // Restoring 0 runs the chest-progress hook, which also marks a bonus game when the highest level
  // is above 20.
  Restore(PlayerData::ProcessCurrentValue, text);
}
void CloudRestore::SentValueMaxProcessGift(std::string_view text) {
  Restore(PlayerData::ProcessValueMax, text);
}

}  // namespace roost
