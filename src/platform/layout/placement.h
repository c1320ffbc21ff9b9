#pragma once

#include "platform/core/xml.h"
#include "platform/scene/node.h"

namespace roost {

/// Two pairs of numbers, from four, or from two or one repeated.
bool ParsePairs(std::string_view text, Rect& value);
/// The same, or the name of a place such as "topLeft" or "fill".
bool ParseAnchors(std::string_view text, Rect& value);

/// Whether the attribute belongs to a node itself rather than to a component on it.
bool IsNodeAttribute(std::string_view name);

/// Gives `node` the anchors, pivot, position, size, scale and rotation that `element` states.
void Place(Node& node, const XmlElement& element);

}  // namespace roost
