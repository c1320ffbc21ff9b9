#pragma once

#include <array>

#include "platform/scene/component.h"

namespace roost {

/// The level screen's first step: at a milestone it opens that page of the story, and the deal
/// waits until the page is closed. It keeps no memory, so a lost milestone shows its page again.
class StoryController : public Component {
 public:
  struct Milestone {
    int level;
    int page;
  };

  static constexpr std::array<Milestone, 8> storyLevels{
      {{1, 0}, {5, 1}, {15, 2}, {30, 3}, {50, 4}, {80, 5}, {120, 6}, {180, 7}}};

  /// Tells the level that it need wait for the story no longer.
  static void ReleaseLevel();

 private:
  void OnFirstActive() override;
};

}  // namespace roost
