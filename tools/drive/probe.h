#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/scene/draw_order.h"

// What a player could see and touch at this moment.

namespace roost {

class Label;

struct ReachableButton {
  /// "Class.Handler".
  std::string name;
  Vec2 point;
};

/// A point of the canvas at which a tap would reach the pointer handlers of `node`.
std::optional<Vec2> PointToTap(const DrawOrder& order, const Node& node);

/// Lowest in the draw order first; with `name`, only those bound to that handler. A button with two
/// handlers is listed twice.
std::vector<ReachableButton> ReachableButtons(std::string_view name = {});

std::vector<Label*> VisibleLabels();
/// Without markup.
std::vector<std::string> VisibleTexts();

/// The topmost screen.
std::string ScreenName();
/// Bottom first.
std::vector<std::string> PopupNames();

/// The members that `state` answers with.
Json DescribeState();

}  // namespace roost
