#pragma once

#include <string>
#include <vector>

#include "platform/core/json_record.h"

namespace roost {

/// One page of the story.
struct StoryData {
  std::string name;
  int totalScore = 0;
  int levelUnlock = 0;

  JSON_MEMBERS(name, totalScore, levelUnlock)
};

/// The story table, tables/story.json.
struct PlumoraDataSO {
  /// Throws `FatalError` when the file won't load.
  static const PlumoraDataSO& Instance();

  std::vector<StoryData> storyData;
};

}  // namespace roost
