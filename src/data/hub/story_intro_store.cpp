/*
 * Loads and stores the story flags as one record; a flag set through `Mark` is saved at once.
 */
#include "data/hub/story_intro_store.h"

#include "data/player/player_data.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

constexpr char kSaveIntro[] = "SaveIntro";

}  // namespace

void StoryIntroStore::SaveColorIntro() { SaveRecord(kSaveIntro, dataColor); }

void StoryIntroStore::LoadColorIntro(int pages) {
  std::map<int, bool> unset;
  for (int index = 0; index < pages; ++index) unset[index] = false;
  dataColor = LoadOrCreateRecord(kSaveIntro, UserIntroColor{unset, unset, unset});
}

// The loop stops at the first page above the player's level, so the levels must ascend. With
// levels 3, 8 and 15 and a highest level of 10, it looks at pages 0 and 1.
bool StoryIntroStore::HasUnreadPage(std::span<const int> unlockLevels) {
  const int level = PlayerData::HighestLevel.Get();
  for (int index = 0; index < std::ssize(unlockLevels) && unlockLevels[index] <= level; ++index) {
    if (!IsCheck(index)) return true;
  }
  return false;
}

void StoryIntroStore::Mark(std::map<int, bool>& flags, int index) {
  flags[index] = true;
  SaveColorIntro();
}

}  // namespace roost
