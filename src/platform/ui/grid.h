#pragma once

#include "platform/ui/arrangement.h"

namespace roost {

/// Centres each child in a cell, row by row from the top left. With `fit` it becomes as tall as its
/// rows are.
class Grid : public Arrangement {
 public:
  /// With none, as many as the node's width holds.
  int columns = 0;
  /// With none, as large as the largest child.
  Vec2 cell;

  void Arrange() override;

 protected:
  void Bind(Binder& bind) override;

 private:
  /// Whether a last row that is not full follows the alignment, or starts at the left.
  bool _alignLastRow = false;
};

}  // namespace roost
