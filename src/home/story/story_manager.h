#pragma once

#include "framework/singleton.h"

namespace roost {

class ClipPlayer;

/// Holds the skip button of the "Story" screen.
class StoryManager : public SingletonComponent<StoryManager> {
 public:
  Node& SkipObj() const { return *_skipObj; }
  /// Makes the button ask for a tap.
  void AnimateSkip();

 private:
  void Bind(Binder& bind) override;

  Ref<ClipPlayer> _skip;
  Ref<Node> _skipObj;
  std::string _skipClip;
};

}  // namespace roost
