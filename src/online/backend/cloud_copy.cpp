/*
 * Converts the player's progress to backend texts and back through one table, which ties each key
 * to a reader and, for some, a restorer. Collect uses the readers for an upload. OnDataRecieved
 * first hands the level and its companions to PlayerData in one call, then runs the restorers in
 * table order, while OnDataPlayFab passes on values for a preview. A value without a row in the
 * table is not uploaded.
 */
#include "online/backend/cloud_copy.h"

#include "data/player/player_data.h"
#include "home/collection/bird_skin_manager.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace roost::CloudCopy {
namespace {

using namespace Const;

// Gives each property a plain function of its own, so that it fits the table's function pointer.
template <const auto& property>
std::string TextOf() {
  return Format("{0}", property.Get());
}

std::string Skins() { return ToJson(BirdSkinManager::userDataBirdSkin).ToString(); }
std::string Shards() { return std::to_string(PlayerData::BirdShards); }

// Text that does not parse and negative numbers are refused, and the balance stays as it is: -5
// parses, but is only logged.
void RestoreShards(std::string_view text) {
  int shards = 0;
  if (ParseValue(text, shards) && shards >= 0) return PlayerData::SetBirdShards(shards);
  Log::Warning("The cloud copy has no valid shard balance");
}

struct Entry {
  const char* key;
  std::string (*read)();
  /// Null for the values that come back together with the level, or not at all.
  void (*restore)(std::string_view) = nullptr;
};

/// In the order in which they are restored.
constexpr Entry kEntries[] = {
    {KEY_LEVEL, TextOf<PlayerData::HighestLevel>},
    {KEY_TOTAL_SCORE_DATA, TextOf<PlayerData::TotalScore>},
    {KEY_COIN, TextOf<PlayerData::TotalCoin>},
    {KEY_BRANCH_NUMBER, TextOf<PlayerData::BranchNumber>},
    {KEY_HINT_NUMBER, TextOf<PlayerData::HintNumber>},
    {KEY_BACK_NUMBER, TextOf<PlayerData::RedoNumber>},
    {kSkins, Skins, PlayerData::SkinData},
    {KEY_BIRD_SHARDS, Shards, RestoreShards},
    {KEY_TUT_BACKED, TextOf<PlayerData::IsBacked>, PlayerData::TutBacked},
    {KEY_TUT_ADD_BRANCH, TextOf<PlayerData::IsMoreBranched>, PlayerData::TutMoreBranch},
    {KEY_TUT_HINT_FIRST, TextOf<PlayerData::IsHintedFirst>, PlayerData::TutHintedFirst},
    {KEY_TUT_HINT_SECOND, TextOf<PlayerData::IsHintedSecond>, PlayerData::TutHintedSecond},
    {KEY_PROCESS_GIFT_CURRENT_VALUE, TextOf<PlayerData::ProcessCurrentValue>,
     PlayerData::SentCurrentValueProcessGift},
    {KEY_PROCESS_GIFT_VALUE_MAX, TextOf<PlayerData::ProcessValueMax>,
     PlayerData::SentValueMaxProcessGift},
    {REMOVE_ADS, TextOf<PlayerData::IsNotRemoveAds>, PlayerData::SetRemoveAds},
    {kThemes, [] { return Prefs::GetString("Saved"); }},
    {kBirdAssets, [] { return Prefs::GetString("Bird_Saved"); }},
};

/// Empty for a missing key, which `CloudRestore` refuses like any other invalid text.
std::string_view TextIn(const CloudData& data, const char* key) {
  const auto found = data.find(key);
  // The view points into data, so it must not outlive the map.
  return found == data.end() ? std::string_view() : found->second;
}

}  // namespace

CloudData Collect(std::initializer_list<std::string_view> keys) {
  CloudData data;
  for (const Entry& entry : kEntries) {
    // A key with no row in the table is left out without notice.
    if (std::ranges::count(keys, entry.key) > 0) data[entry.key] = entry.read();
  }
  return data;
}

void OnDataRecieved(const CloudData& data) {
  if (data.empty()) return Log::Info("Player data no complete");
  // The level is the gate for its whole group: coins that come without a level are not restored.
  if (data.contains(KEY_LEVEL)) {
    PlayerData::PlayerDataEditor(TextIn(data, KEY_LEVEL), TextIn(data, KEY_COIN),
                                 TextIn(data, KEY_TOTAL_SCORE_DATA),
                                 TextIn(data, KEY_BRANCH_NUMBER), TextIn(data, KEY_HINT_NUMBER),
                                 TextIn(data, KEY_BACK_NUMBER));
  }
  for (const Entry& entry : kEntries) {
    // Rows without a restorer are passed over: six belong to the call above, and themes and bird
    // assets are not read back.
    if (entry.restore && data.contains(entry.key)) entry.restore(data.at(entry.key));
  }
}

void OnDataPlayFab(const CloudData& data) {
  // Without a level there is nothing to preview, and the fields keep what they held before the
  // request.
  if (!data.contains(KEY_LEVEL)) return;
  PlayerData::GetDataPlayfab(
      TextIn(data, KEY_LEVEL), TextIn(data, KEY_COIN), TextIn(data, KEY_TOTAL_SCORE_DATA),
      TextIn(data, KEY_PROCESS_GIFT_CURRENT_VALUE), TextIn(data, KEY_PROCESS_GIFT_VALUE_MAX),
      TextIn(data, KEY_BIRD_SHARDS));
}

}  // namespace roost::CloudCopy
