/*
 * Loads the story table at the first call and keeps it.
 */
#include "home/story/plumora_data_so.h"

namespace roost {

const PlumoraDataSO& PlumoraDataSO::Instance() {
  static const PlumoraDataSO table{LoadTable<std::vector<StoryData>>("tables/story.json")};
  return table;
}

}  // namespace roost
