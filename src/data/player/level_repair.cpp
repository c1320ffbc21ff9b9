/*
 * Rebuilds an unusable highest level from other parts of the save. The repair first tests the
 * stored value, then asks for a substitute, taken from the profile or worked out from stars spent
 * and in hand. The unreadable value is set aside before the new one is written.
 */
#include "data/player/level_repair.h"

#include <algorithm>

#include "data/config/preference_keys.h"
#include "data/player/player_data.h"
#include "home/decoration/chapters/chapter_data.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "online/profile/profile_player_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/storage/prefs.h"
#include "platform/storage/stored_record.h"

namespace roost::LevelRepair {
namespace {

/// What a new player starts with, before any level is won.
constexpr int kFirstStars = 2;

bool IsLevel(std::string_view key) {
  // A value that is not an integer reads as the fallback, whichever it is.
  const int level = Prefs::GetInt(key, 0);
  // A stored text gives 0 and then -1, so the two reads differ; a stored 0 reads the same twice
  // but fails the lower bound.
  return level == Prefs::GetInt(key, -1) && level >= 1;
}

int StarsBuiltWith() {
  ChapterManager::Load();
  const UserDataGameChapter& record = ChapterManager::userDataGameChapter;
  const ChapterDataSO& table = ChapterDataSO::Instance();
  int stars = 0;
  for (int chapter = 0; chapter < std::min(record.chapterIndex + 1, table.Count()); ++chapter) {
    const std::vector<DecorBuilding>& tasks = table.Row(chapter).decorBuildings;
    // Earlier chapters count in full, the current one only up to its progress. The max guards the
    // cast, as a negative progress would become a huge size.
    const auto built =
        chapter < record.chapterIndex
            ? tasks.size()
            : std::min(tasks.size(),
                       static_cast<std::size_t>(std::max(record.progressBuilding, 0)));
    for (std::size_t task = 0; task < built; ++task)
      stars = SaturatingAdd(stars, tasks[task].Stars);
  }
  return stars;
}

}  // namespace

int LevelShownByTheSave() {
  const std::optional<UserDataProfile> profile =
      LoadRecord<UserDataProfile>(ProfilePlayerManager::KEY_PROFILE);
  if (profile && profile->level > 1) return std::min(profile->level, PlayerData::kLastLevel);
  // With 40 stars built and 3 in hand, 43 - 2 gives 41 wins and so level 42. A fresh save gives 0
  // + 2 - 2, hence level 1.
  const int won = SaturatingAdd(StarsBuiltWith(), PlayerData::Stars.Get()) - kFirstStars;
  return std::clamp(SaturatingAdd(won, 1), 1, PlayerData::kLastLevel);
}

void RepairHighestLevel() {
  const std::string_view key = Const::KEY_HIGHEST_LEVEL;
  // A new player has none, and starts at the first level.
  if (!Prefs::Has(key) || IsLevel(key)) return;
  // Described before the store is touched, so the log shows the old value.
  const std::string stored = Prefs::Describe(key);
  const int level = LevelShownByTheSave();
  Prefs::KeepUnreadable(key);
  Log::Warning(
      Format("The highest level read \"{0}\", and is mended to {1} from the rest of the save",
             stored, level));
  PlayerData::HighestLevel.Set(level);
}

}  // namespace roost::LevelRepair
