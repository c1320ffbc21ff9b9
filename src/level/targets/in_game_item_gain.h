#pragma once

#include "platform/layout/template.h"

namespace roost {

class Tube;

/// Flies a key from the middle of the board, at the height of a completed branch, to its avatar.
class InGameItemGain : public Component {
 public:
  /// The branch, the target, and what runs when the key has arrived.
  static inline Event<Tube&, Node&, Action> GainKey;

  void GainItemKey(Tube& tube, Node& target, Action onComplete);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { GainKey.Subscribe(this, &InGameItemGain::GainItemKey); }

  Ref<Node> _itemContainer;
  Ref<Node> _shownEffect;
  Template _itemKey;
};

}  // namespace roost
