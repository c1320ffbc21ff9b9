#include "platform/layout/placement.h"

#include <algorithm>

namespace roost {
namespace {

constexpr std::string_view kNodeAttributes[] = {"id",   "active", "anchor", "pivot",   "pos",
                                                "size", "margin", "scale",  "rotation"};

constexpr std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"center", {{0.5, 0.5}, {0.5, 0.5}}},
    {"top", {{0.5, 1}, {0.5, 1}}},
    {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"left", {{0, 0.5}, {0, 0.5}}},
    {"right", {{1, 0.5}, {1, 0.5}}},
    {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},
    {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fillX", {{0, 0.5}, {1, 0.5}}},
    {"fillY", {{0.5, 0}, {0.5, 1}}},
    {"fillTop", {{0, 1}, {1, 1}}},
    {"fillBottom", {{0, 0}, {1, 0}}},
    {"fillLeft", {{0, 0}, {0, 1}}},
    {"fillRight", {{1, 0}, {1, 1}}},
};

/// Two pairs of numbers, from four, or from two or one repeated.
Rect ReadPairs(const XmlElement& element, std::string_view attribute) {
  const auto words = Words(*element.Find(attribute));
  float numbers[4] = {};
  if (words.empty() || 4 % words.size() != 0) element.FailValue(attribute);
  for (std::size_t i = 0; i < 4; ++i) {
    if (!ParseValue(words[i % words.size()], numbers[i])) element.FailValue(attribute);
  }
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

Rect ReadAnchors(const XmlElement& element, std::string_view attribute) {
  const std::string text = element.Get<std::string>(attribute, "center");
  for (const auto& [name, anchors] : kNamedAnchors) {
    if (name == text) return anchors;
  }
  return ReadPairs(element, attribute);
}

}  // namespace

bool IsNodeAttribute(std::string_view name) { return std::ranges::count(kNodeAttributes, name); }

void Place(Node& node, const XmlElement& element) {
  const Rect anchors = ReadAnchors(element, "anchor");
  node.anchorMin = anchors.min;
  node.anchorMax = anchors.max;
  node.pivot = ReadAnchors(element, "pivot").Center();
  node.anchoredPosition = element.Get("pos", Vec2{});
  node.sizeDelta = element.Get("size", Vec2{});
  node.scale = element.Get("scale", Vec2{1, 1});
  node.rotation = element.Get("rotation", 0.F);

  if (!element.Find("margin")) return;
  const auto [leftTop, rightBottom] = ReadPairs(element, "margin");
  const Vec2 low{leftTop.x, rightBottom.y};
  const Vec2 both = leftTop + rightBottom;
  node.sizeDelta -= both;
  node.anchoredPosition += low - both * node.pivot;
}

}  // namespace roost
