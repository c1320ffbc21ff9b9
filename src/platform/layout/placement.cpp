/*
 * Reads the attributes that place a node and stores them in its fields. Anchors, pivot and margin
 * all pass through `Rect`, as two pairs of numbers. A margin comes last, because it adjusts the
 * size and position that were set before it.
 */
#include "platform/layout/placement.h"

#include <algorithm>

namespace roost {
namespace {

// Keep this in step with what `Place` and `LayoutBuilder` read from a node's element, since
// `IsNodeAttribute` knows only these names.
constexpr std::string_view kNodeAttributes[] = {"id",   "active", "anchor", "pivot",   "pos",
                                                "size", "margin", "scale",  "rotation"};

// Fractions of the parent as the lower and the upper corner, with y growing upwards. Equal corners
// make a point, different ones stretch along that axis.
constexpr std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},
    {"bottom", {{0.5, 0}, {0.5, 0}}},     {"left", {{0, 0.5}, {0, 0.5}}},
    {"right", {{1, 0.5}, {1, 0.5}}},      {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},       {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},    {"fill", {{0, 0}, {1, 1}}},
    {"fillX", {{0, 0.5}, {1, 0.5}}},      {"fillY", {{0.5, 0}, {0.5, 1}}},
    {"fillTop", {{0, 1}, {1, 1}}},        {"fillBottom", {{0, 0}, {1, 0}}},
    {"fillLeft", {{0, 0}, {0, 1}}},       {"fillRight", {{1, 0}, {1, 1}}},
};

Rect Read(const XmlElement& element, std::string_view attribute,
          bool (*parse)(std::string_view, Rect&)) {
  Rect value;
  if (!parse(element.Get<std::string>(attribute, "center"), value)) element.FailValue(attribute);
  return value;
}

}  // namespace

// One, two or four words pass, since their count must divide four: "8 12" becomes {8, 12}, {8,
// 12}, while three words fail. `value` changes only on success.
bool ParsePairs(std::string_view text, Rect& value) {
  const auto words = Words(text);
  float numbers[4] = {};
  if (words.empty() || 4 % words.size() != 0) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!ParseValue(words[i % words.size()], numbers[i])) return false;
  }
  value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  return true;
}

bool ParseAnchors(std::string_view text, Rect& value) {
  for (const auto& [name, anchors] : kNamedAnchors) {
    if (name != text) continue;
    value = anchors;
    return true;
  }
  return ParsePairs(text, value);
}

bool IsNodeAttribute(std::string_view name) { return std::ranges::count(kNodeAttributes, name); }

void Place(Node& node, const XmlElement& element) {
  const Rect anchors = Read(element, "anchor", ParseAnchors);
  node.anchorMin = anchors.min;
  node.anchorMax = anchors.max;
  // The middle of the two corners makes one point of them: "topLeft" gives (0, 1), and "fill"
  // gives (0.5, 0.5).
  node.pivot = Read(element, "pivot", ParseAnchors).Center();
  node.anchoredPosition = element.Get("pos", Vec2{});
  node.sizeDelta = element.Get("size", Vec2{});
  node.scale = element.Get("scale", Vec2{1, 1});
  node.rotation = element.Get("rotation", 0.F);

  // This test must come first, because `Read` falls back on "center", which `ParsePairs` can't
  // take as numbers.
  if (!element.Find("margin")) return;
  const auto [leftTop, rightBottom] = Read(element, "margin", ParsePairs);
  const Vec2 low{leftTop.x, rightBottom.y};
  const Vec2 both = leftTop + rightBottom;
  // The order is left, top, right, bottom. With "10 20 30 40" and a central pivot, the size
  // shrinks by (40, 60) and the position moves by (10 - 20, 40 - 30) = (-10, 10), which puts each
  // edge at its own distance.
  node.sizeDelta -= both;
  node.anchoredPosition += low - both * node.pivot;
}

}  // namespace roost
