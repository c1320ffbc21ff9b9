#pragma once

#include "platform/ui/arrangement.h"

namespace roost {

/// Where a column puts the children that do not fit under the others.
enum class ColumnWrap { None, Left, Right };

/// "left" or "right".
bool ParseValue(std::string_view text, ColumnWrap& value);

/// Stacks its children, from the top. With `fit` it becomes as tall as they are. With `wrap`
/// ("left" or "right") a child that would pass the node's bottom starts a new stack on that side,
/// so a column of icons that grows with the game never runs into what lies below it.
class Column : public Arrangement {
 public:
  void Arrange() override;

 private:
  void Bind(Binder& bind) override;
  void ArrangeWrapped(const std::vector<Node*>& items);

  ColumnWrap _wrap = ColumnWrap::None;
};

}  // namespace roost
