/*
 * Implements the changes and lookups of the progress record, with counters that stop at the limits
 * of int instead of wrapping. Values are not checked against the chapter tables here;
 * ChapterManager does that after each change it applies.
 */
#include "home/decoration/chapters/user_data_game_chapter.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace roost {
namespace {

// The sum is made in 64 bits, since overflow of a signed int is undefined. `by` may be negative:
// stepping back from 0 gives -1 here.
void Raise(int& count, int by) { count = SaturatingCast<int>(std::int64_t{count} + by); }

}  // namespace

void UserDataGameChapter::UpdateChapterIndex(int value) { Raise(chapterIndex, value); }

void UserDataGameChapter::UpdateProgressBuilding(int value) { Raise(progressBuilding, value); }

void UserDataGameChapter::UpdateCompletedArea(int value) { Raise(chapterCompleted, value); }

void UserDataGameChapter::CompleteBuilding(const std::string& key, int value) {
  // A key that is not in the map yet starts from 0.
  Raise(dataBuilding[key], value);
}

int UserDataGameChapter::StageOf(const std::string& key) const {
  // Uses find because operator[] would insert the key, which a const method cannot do.
  const auto found = dataBuilding.find(key);
  return found == dataBuilding.end() ? 0 : found->second;
}

bool UserDataGameChapter::OnCompleteChapter() const {
  return std::ranges::any_of(data, [](const auto& flag) { return flag.second; });
}

}  // namespace roost
