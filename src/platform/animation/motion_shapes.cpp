/*
 * Works out offsets, partial texts and points on a path from a progress value alone. Punch and
 * shake share `Zigzag`, which eases between corners that shrink towards zero, and differ only in
 * where the corners lie. A path is flattened into short straight pieces with their running
 * distances when it is built, so `At` only has to search for the right piece.
 */
#include "platform/animation/motion_shapes.h"

#include "platform/animation/ease.h"

namespace roost {
namespace {

constexpr int kStepsInACurve = 16;
/// The golden angle: each jolt throws back past the middle, and no direction comes twice.
constexpr float kDegreesBetweenJolts = 137.5F;

/// Moves through `corner(1)` to `corner(legs - 1)`, from zero and back to it.
template <class Corner>
auto Zigzag(float progress, int legs, Corner corner) {
  const float position = std::clamp(progress, 0.F, 1.F) * static_cast<float>(legs);
  // At progress 1 the position equals `legs`; the cap keeps it at the end of the last leg, where
  // the strength is 0.
  const int leg = std::min(static_cast<int>(position), legs - 1);
  const auto at = [&](int index) {
    // With 3 legs the corners have strengths 1, 0.5 and 0. `legs` must be at least 2, or this
    // divides by zero.
    const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(legs - 1);
    return corner(index) * (index == 0 ? 0 : strength);
  };
  return Lerp(at(leg), at(leg + 1), Evaluate(Ease::InOutSine, position - static_cast<float>(leg)));
}

// Gives `from` at 0 and `to` at 1; the outer two points only bend the curve between.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = before * 2 - from * 5 + to * 4 - after;
  const Vec2 cube = (from - to) * 3 + after - before;
  return from + ((to - before) + (square + cube * t) * t) * (t / 2);
}

/// The bytes of the tag or the character that `text` starts with.
std::string_view FirstPiece(std::string_view text) {
  if (text[0] == '<') {
    // A '<' that meets another '<' or the end of the text before any '>' is an ordinary character.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end != text.npos && text[end] == '>') return text.substr(0, end + 1);
  }
  // UTF-8 continuation bytes stay with their lead byte, so a character is never cut in two.
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

bool TakesTime(std::string_view piece) {
  // A lone '<' is a character, not a tag. Sprites and line breaks are tags that count as
  // characters.
  return piece[0] != '<' || piece.size() == 1 || piece.starts_with("<sprite") || piece == "<br>";
}

}  // namespace

float JumpHeight(float progress, int jumps) {
  if (progress <= 0 || progress >= 1) return 0;
  // With 2 jumps, progress 0.25 gives hop 0.5 and so the full height of 1.
  const float hop = std::fmod(progress * static_cast<float>(jumps), 1.F);
  return 4 * hop * (1 - hop);
}

float PunchOffset(float progress, int swings, float elasticity) {
  const float back = -std::clamp(elasticity, 0.F, 1.F);
  // With 4 swings and elasticity 0.5 the corners are 1, -1/3, 1/3 and 0.
  return Zigzag(progress, std::max(swings, 2), [back](int i) { return i % 2 == 1 ? 1 : back; });
}

Vec2 ShakeOffset(float progress, int jolts) {
  return Zigzag(progress, std::max(jolts, 2), [](int index) {
    return Affine::From({}, static_cast<float>(index - 1) * kDegreesBetweenJolts, {1, 1}).xAxis;
  });
}

std::string TypedText(std::string_view text, float fraction) {
  std::vector<std::string_view> pieces;
  for (; !text.empty(); text.remove_prefix(pieces.back().size())) {
    pieces.push_back(FirstPiece(text));
  }
  // Five characters at fraction 0.5 round to 3.
  auto left = std::lround(static_cast<float>(std::ranges::count_if(pieces, TakesTime)) * fraction);
  std::string typed;
  for (const std::string_view piece : pieces) {
    // `left` goes down only for pieces that take time, so tags beyond the cut are still added.
    if (!TakesTime(piece) || left-- > 0) typed += piece;
  }
  return typed;
}

PathShape::PathShape(const std::vector<Vec2>& points, PathType type)
    : _points{points.front()}, _distances{0} {
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 from = points[index - 1];
    const Vec2 to = points[index];
    // The first and last pieces lack an outer neighbour, so the near point is mirrored through the
    // end of the path.
    const Vec2 before = index > 1 ? points[index - 2] : from * 2 - to;
    const Vec2 after = index + 1 < points.size() ? points[index + 1] : to * 2 - from;
    for (int step = 1; type == PathType::CatmullRom && step < kStepsInACurve; ++step) {
      Add(CatmullRom(before, from, to, after, static_cast<float>(step) / kStepsInACurve));
    }
    Add(to);
  }
}

void PathShape::Add(Vec2 point) {
  const float distance = _distances.back() + Distance(_points.back(), point);
  // Dropping repeated points keeps the distances strictly rising, so `At` never divides by zero.
  if (distance == _distances.back()) return;
  _distances.push_back(distance);
  _points.push_back(point);
}

Vec2 PathShape::At(float progress) const {
  if (_points.size() == 1 || progress == 1) return _points.back();
  const float distance = progress * _distances.back();
  // The first and last distances are left out of the search, so there is a piece on either side of
  // the result even for progress outside 0 to 1. With distances 0, 3 and 4, progress 0.5 means
  // distance 2, two thirds along the first piece.
  const auto end = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
  const auto index = end - _distances.begin();
  return Lerp(_points[index - 1], _points[index], (distance - end[-1]) / (end[0] - end[-1]));
}

}  // namespace roost
