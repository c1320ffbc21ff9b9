/*
 * Works out sizes, positions and transforms on demand from the anchors, pivot, offsets, scale and
 * rotation. Nothing is cached, so a change to a node shows in the next call on it or its
 * descendants. World transforms are the product of the local ones from the root down.
 */
#include "platform/scene/node.h"

namespace roost {

void Node::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = sizeDelta = {};
}

Rect Node::ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  // The pivot picks the point between the anchors: in a parent from -50 to 50, anchors 0 and 1
  // with pivot 0.5 give -50 + 100 * 0.5 = 0.
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Node::RectWithin(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
  return {-size * pivot, size - size * pivot};
}

Affine Node::TransformWithin(const Rect& parentRect) const {
  return Affine::From(AnchorPoint(parentRect) + anchoredPosition, rotation, scale);
}

// Equal anchors span none of the parent, which spares the climb for its rect.
Rect Node::LocalRect() const { return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Rect Node::WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

Vec2 Node::Size() const { return LocalRect().Size(); }

void Node::SetSize(Vec2 size) { sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin); }

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentRect()) + anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) { SetLocalPositionWithin(position, ParentRect()); }

void Node::SetLocalPositionWithin(Vec2 position, const Rect& parentRect) {
  anchoredPosition = position - AnchorPoint(parentRect);
}

Affine Node::WorldTransform() const {
  const Affine local = TransformWithin(ParentRect());
  return _parent ? _parent->WorldTransform() * local : local;
}

Vec2 Node::WorldPosition() const { return WorldTransform().origin; }

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->WorldTransform().Inverse().Apply(position) : position);
}

void Node::SetParentInPlace(Node& parent) {
  // Both are read before the move, as they depend on the old parent.
  const Affine world = WorldTransform();
  const Vec2 size = Size();
  SetParent(parent);
  SetSize(size);

  const Affine local = parent.WorldTransform().Inverse() * world;
  SetLocalPosition(local.origin);
  if (local.Determinant() == 0) return;
  // A mirror is always put on the x axis, which leaves the y axis to tell the rotation.
  scale = {std::copysign(local.xAxis.Length(), local.Determinant()), local.yAxis.Length()};
  // A turn by r puts the y axis at (-sin r, cos r): for (-1, 0), atan2(1, 0) gives 90 degrees.
  rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / kRadiansPerDegree;
}

}  // namespace roost
