/*
 * Tests the record of unlocked birds and bought or worn skins, and the bird table it depends on.
 * BirdSkinManager holds the record in a static member and writes it to Prefs as JSON, so the tests
 * change it through the manager and then look at the live record, the stored text or both. Restore
 * takes a record from outside and fits it to the table. The last tests check that the table agrees
 * with the rigs, sounds and languages.
 */
#include "home/collection/bird_skin_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "home/collection/profile_data_so.h"
#include "platform/animation/rig_definition.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

constexpr char kKey[] = "Save UnlockSkin";
// A reference, so the tests see each change the manager makes without fetching the record again.
UserDataBirdSkin& record = BirdSkinManager::userDataBirdSkin;

void Buy(int bird, int skin) {
  BirdSkinManager::BuySkinBird(BirdSkinManager::GetSkinDatas(bird).at(skin));
}

// A single draw proves little, so 300 are gathered. If four names are equally likely, the chance
// of missing one is about 4 * 0.75^300, practically none.
std::set<std::string> SkinsDrawn(int bird, bool showLockedSkins) {
  std::set<std::string> names;
  for (int draw = 0; draw < 300; ++draw) {
    names.insert(BirdSkinManager::GetSkinName(bird, false, showLockedSkins));
  }
  return names;
}

TEST(BirdSkinManager, FirstRunUnlocksOneLevelAheadAndStoresTheRecord) {
  PlayerData::HighestLevel.Set(4);
  BirdSkinManager::Load();

  // At level 4 the birds 0 to 4 are unlocked, five of the twelve.
  for (const auto& [id, bird] : record.data) EXPECT_EQ(bird.IsUnlock, id <= 4) << id;
  EXPECT_EQ(record.data.size(), 12U);
  const std::string stored = Prefs::GetString(kKey);
  // Pins field names and their order. A renamed field would no longer match the records players
  // have already stored.
  EXPECT_TRUE(stored.starts_with(
      R"({"data":{"0":{"id":0,"birdAnim":null,"skinData":[{"id":0,"isBought":true,"isApply":true},)"
      R"({"id":1,"isBought":false,"isApply":false})"));
  EXPECT_TRUE(stored.ends_with(R"("nameSkin":"Defaulttt","IsClicked":false,"IsUnlock":false}}})"));
}

TEST(BirdSkinManager, ABirdIsNewUntilItsPageIsOpened) {
  BirdSkinManager::Load();
  for (int id : {0, 1, 2}) BirdSkinManager::OnClickBirdUnlocked(id);
  EXPECT_FALSE(BirdSkinManager::IsUnlockNewBird());

  BirdSkinManager::UnlockBird(7);
  // The new bird must still count as new after another load.
  BirdSkinManager::Load();
  EXPECT_TRUE(BirdSkinManager::IsUnlockNewBird());
}

TEST(BirdSkinManager, CountsAndOffersSkinsByWhatIsBought) {
  BirdSkinManager::Load();
  for (int skin : {1, 3, 4, 5}) Buy(0, skin);
  Buy(1, 2);

  using Names = std::set<std::string>;
  EXPECT_EQ(BirdSkinManager::GetSumShardsSkinUnlocked(), 300);
  // Four skins for bird 0 and one for bird 1. The default skins are bought from the start and do
  // not count.
  EXPECT_EQ(record.GetSkinNumberUnlock(), 5);
  // Skin5 is owned as well but is never drawn.
  EXPECT_EQ(SkinsDrawn(0, false), (Names{"Defaulttt", "Skin1", "Skin3", "Skin4"}));
  EXPECT_EQ(SkinsDrawn(0, true), Names{"Skin2"});
  Buy(0, 2);
  // With no locked skin left to show, the draw falls back to the owned ones, this time without the
  // default.
  EXPECT_EQ(SkinsDrawn(0, true), (Names{"Skin1", "Skin2", "Skin3", "Skin4"}));

  EXPECT_FALSE(BirdSkinManager::IsUnLockFullSkin());
  // Skins 4 and 5 of birds 1 and 2 stay unbought, so a full set needs only skins 1 to 3. Bird 1
  // gets skin 2 twice, which must do no harm.
  for (int skin : {1, 2, 3}) Buy(1, skin), Buy(2, skin);
  EXPECT_TRUE(BirdSkinManager::IsUnLockFullSkin());
}

TEST(BirdSkinManager, RestoreFitsTheRecordToTheTableAndKeepsTheSurplusUnused) {
  ASSERT_TRUE(BirdSkinManager::Restore(R"({"data":{
      "0":{"id":0,"nameSkin":"Skin1","IsClicked":true,"IsUnlock":true,"skinData":[
          {"id":0,"isBought":true,"isApply":true},{"id":1,"isBought":true,"isApply":true}]},
      "4":{"id":4,"nameSkin":"Skin_Halloween","skinData":[{},{},{},{},{},{"id":5,"isBought":true}]},
      "40":{"id":40,"IsUnlock":true,"skinData":[{},{"id":1,"isBought":true}]}}})"));

  // The twelve birds of the table plus the unknown bird 40, which is kept.
  EXPECT_EQ(record.data.size(), 13U);
  ASSERT_EQ(record.data[0].skinData.size(), 6U);
  // Two skins came in marked as worn; nameSkin decides, so only Skin1 stays on.
  for (const SkinData& skin : record.data[0].skinData) EXPECT_EQ(skin.isApply, skin.id == 1);
  // The stored name is not one the table gives this bird, so the default is worn.
  EXPECT_EQ(BirdSkinManager::GetSkinName(4, true, false), "Defaulttt");
  EXPECT_TRUE(record.data[4].skinData.at(5).isBought);
  // Only Skin1 of bird 0 counts. The bought skins beyond the table are kept but left out.
  EXPECT_EQ(record.GetSkinNumberUnlock(), 1);
  EXPECT_EQ(ParseRecord<UserDataBirdSkin>(Prefs::GetString(kKey)), record);
}

TEST(BirdSkinManager, BadTextAndBadIdsLeaveTheRecordAlone) {
  BirdSkinManager::Load();
  // A purchase makes the record differ from a fresh one, so a silent reset would be noticed.
  Buy(3, 2);
  const UserDataBirdSkin before = record;
  const std::string stored = Prefs::GetString(kKey);

  for (const char* text : {"", "{}", "null", "[1]", R"({"data":{"0":)"}) {
    EXPECT_FALSE(BirdSkinManager::Restore(text)) << text;
  }
  // Ids run from 0 to 11, so 12 is the first one outside.
  BirdSkinManager::UnlockBird(12);
  EXPECT_EQ(BirdSkinManager::GetSkinName(-1, true, false), "Defaulttt");
  EXPECT_EQ(record, before);
  EXPECT_EQ(Prefs::GetString(kKey), stored);
}

TEST(BirdTable, EveryBirdHasItsRigSkinsAndVoice) {
  for (int id = 0; const ProfileData& row : ProfileDataSO::Instance().profileData) {
    SCOPED_TRACE(row.name);
    // A row's id is its position and also its BirdType value, so inserting a row in the middle
    // breaks this.
    EXPECT_EQ(row.id, id);
    EXPECT_EQ(row.type, static_cast<BirdType>(id++));
    EXPECT_TRUE(SoundClip::Exists(row.sound));
    const RigDefinition& rig = RigDefinition::Get(row.birdSkin);
    // Equal counts also catch a rig skin that the table does not list.
    EXPECT_EQ(std::ssize(rig.skins), row.SkinCount());
    for (int skin = 0; skin < row.SkinCount(); ++skin)
      EXPECT_TRUE(rig.FindSkin(row.SkinName(skin)));
  }
}

TEST(BirdTable, PlayersReadTheNamesInTheirLanguageWhileAnalyticsKeepEnglish) {
  // The English texts are the stored names, so a skin reads the same in English and in analytics.
  for (const ProfileData& row : ProfileDataSO::Instance().profileData) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.ShownName(), row.name);
    EXPECT_EQ(row.ShownTitle(), row.title);
    // Each skin needs its own language key; this stops the test before the loop reads past the
    // keys.
    ASSERT_EQ(std::ssize(row.birdNameKey), row.SkinCount());
    for (int skin = 0; skin < row.SkinCount(); ++skin) {
      EXPECT_EQ(row.ShownSkinName(skin), row.StoredSkinName(skin));
    }
  }

  GameLanguage::SetLanguage("JA");
  const ProfileData& victor = ProfileDataSO::Instance().Row(0);
  EXPECT_EQ(victor.ShownName(), "ビクター");
  EXPECT_EQ(victor.ShownSkinName(4), "キング・ビクター");
  EXPECT_EQ(victor.StoredSkinName(4), "King Victor");

  // A skin that the bird lacks is logged, shows the bird's own name and is tracked as nothing.
  std::vector<std::string> errors;
  Log::SetListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(victor.ShownSkinName(victor.SkinCount()), "ビクター");
  EXPECT_EQ(victor.ShownSkinName(-1), "ビクター");
  // The listener refers to the local list, so it must be removed before the list goes.
  Log::SetListener(nullptr);
  EXPECT_EQ(errors.size(), 2U);
  EXPECT_EQ(victor.StoredSkinName(-1), "");
  EXPECT_EQ(victor.StoredSkinName(victor.SkinCount()), "");
  // The language is shared state, so it is put back for whatever runs next.
  GameLanguage::SetLanguage(GameLanguage::kDefaultCode);
}

TEST(Cast, TheOtherRigsLoadWithTheirEvents) {
  EXPECT_EQ(RigDefinition::Get("board/egg").FindClip("Break")->events.at(0).name, "BIRD");
  EXPECT_EQ(RigDefinition::Get("chests/chest").FindClip("Open")->events.at(0).name, "Event");
  EXPECT_TRUE(RigDefinition::Get("board/branch").FindSkin("branch6"));
  EXPECT_TRUE(RigDefinition::Get("board/hand").FindClip("tap"));
}

}  // namespace
}  // namespace roost
