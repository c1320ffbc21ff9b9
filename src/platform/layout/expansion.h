#pragma once

#include "platform/core/xml.h"

namespace roost {

/// Where the pieces, styles and constants lie that every layout may use.
inline constexpr std::string_view kKitFolder = "layouts/kit/";

/// Components begin with a capital; everything else makes a node.
inline bool IsComponent(const XmlElement& element) {
  return element.name[0] >= 'A' && element.name[0] <= 'Z';
}

/// Reads a layout and works out its pieces, styles, variables, repeats and includes, which leaves
/// only <node> elements and components. Throws `ContentError`. See docs/layouts.md.
XmlElement ExpandLayout(std::string_view file);

}  // namespace roost
