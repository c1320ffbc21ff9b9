#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The three target birds of the save-the-birds event among a level's rewards. At most one shows.
class EventBirdRewards : public Component {
 public:
  /// Shows the level's target bird if the rescue `counts` and the event's chest is still to win.
  /// `amountFormat` words the number rescued.
  void Show(bool counts, std::string_view amountFormat);

 private:
  void Bind(Binder& bind) override;

  /// Both by target type.
  std::vector<Ref<Node>> _birds;
  std::vector<Ref<Label>> _amounts;
};

}  // namespace roost
