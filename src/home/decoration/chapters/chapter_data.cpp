/*
 * Loads the chapter table on first use and keeps that one changeable copy, whose tasks
 * `BuildingData` fills in.
 */
#include "home/decoration/chapters/chapter_data.h"

#include <algorithm>

#include "platform/core/log.h"

namespace roost {
namespace {

constexpr char kTable[] = "tables/chapters.json";

ChapterDataSO ReadTable() {
  ChapterDataSO table{LoadTable<std::vector<ChapterData>>(kTable)};
  // `Clamp` relies on this: without rows its upper bound would be -1, below its lower bound.
  if (table.chapterDatas.empty()) throw FatalError(Format("{0}: there is no chapter", kTable));
  return table;
}

}  // namespace

ChapterDataSO& ChapterDataSO::Instance() {
  static ChapterDataSO table = ReadTable();
  return table;
}

int ChapterDataSO::Clamp(int index) const {
  // With 5 chapters, 7 gives 4 and -1 gives 0.
  const int nearest = std::clamp(index, 0, Count() - 1);
  if (nearest != index) Log::Error(Format("There is no chapter {0}", index));
  return nearest;
}

}  // namespace roost
