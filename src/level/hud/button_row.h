#pragma once

#include <vector>

#include "platform/animation/ease.h"
#include "platform/scene/component.h"

namespace roost {

/// The buttons along the bottom of a level, which rise and sink one after another.
class ButtonRow : public Component {
 public:
  enum class Entry { Replay, Hint, Branch, Undo, GrowingBranch };

  Node& operator[](Entry entry) const { return *_bot.at(static_cast<std::size_t>(entry)); }

  /// Deactivates every entry, and puts it out of sight.
  void Stow();
  void ActivateAll();
  void MoveIn();
  void MoveOut();

 private:
  void Bind(Binder& bind) override;
  Steps SlideTo(float y, float delay, Ease ease);

  std::vector<Ref<Node>> _bot;
  float _restingY = 0;
  float _hiddenY = 0;
  StepsHandle _sliding;
};

}  // namespace roost
