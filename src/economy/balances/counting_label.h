#pragma once

#include "platform/animation/tween.h"
#include "platform/ui/label.h"

namespace roost {

/// The label of a stored balance. However counts overlap, it ends on what is stored.
class CountingLabel {
 public:
  explicit CountingLabel(int (*stored)()) : _stored(stored) {}

  Ref<Label> label;

  /// Shows the stored balance at once.
  void Refresh();
  /// Counts to the stored balance, from `from` or from where a running count has got to.
  Tween CountFrom(int from);
  /// Counts from the stored balance to `target`, which the caller is about to store.
  void CountTo(int target) { Count(_stored(), target); }

 private:
  Tween Count(int from, int to);
  void Show(int value);

  int (*_stored)();
  int _shown = 0;
  Tween _count;
};

}  // namespace roost
