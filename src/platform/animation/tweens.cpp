/*
 * Makes tweens out of closures. `Start` stores a `begin` that reads the present value once the
 * delay has passed and returns the closure that writes each step. The public functions pick a
 * `Property` or a field and pass it to a shared builder: `Change`, `ChangeAxis`, `ChangeField`,
 * `Hop`, `Punch`, `Disturb` or `Travel`. Those without a node end only by completing, by their
 * owner or by being killed.
 */
#include "platform/animation/tweens.h"

#include "platform/animation/tween_state.h"

namespace roost::Tweens {
namespace {

/// One of a node's two-part values.
struct Property {
  // Plain function pointers, so a closure can copy the whole `Property` by value.
  Vec2 (*get)(const Node&);
  void (*set)(Node&, Vec2);
};

// The field is a template argument because a lambda with captures would not convert to a function
// pointer.
template <Vec2 Node::* Field>
constexpr Property kField{[](const Node& node) { return node.*Field; },
                          [](Node& node, Vec2 value) { node.*Field = value; }};

constexpr Property kAnchored = kField<&Node::anchoredPosition>;
constexpr Property kScale = kField<&Node::scale>;
constexpr Property kLocal{[](const Node& node) { return node.LocalPosition(); },
                          [](Node& node, Vec2 value) { node.SetLocalPosition(value); }};
constexpr Property kWorld{[](const Node& node) { return node.WorldPosition(); },
                          [](Node& node, Vec2 value) { node.SetWorldPosition(value); }};
// The angle travels in `x` and `y` stays 0, so that `Punch` can serve rotation as well.
constexpr Property kRotation{[](const Node& node) { return Vec2{node.rotation, 0}; },
                             [](Node& node, Vec2 value) { node.rotation = value.x; }};

/// Like `Lerp`, but arrives exactly.
template <class T>
T Between(T from, T to, float progress) {
  // Rounding in `Lerp` could miss `to` by a little. An ease that overshoots, say to 1.1, still
  // goes through `Lerp`.
  return progress == 1 ? to : Lerp(from, to, progress);
}

/// `begin` and what it returns run only while `target` lives, so they may refer to it directly.
Tween Start(Node* target, float seconds, std::function<TweenState::Apply()> begin) {
  const auto state = TweenState::Start(seconds);
  // Without a node `target` stays unset, which is not the same as a target that has died: the
  // tween goes on.
  if (target) state->target = Ref<Node>(target);
  state->begin = std::move(begin);
  return Tween(state);
}

// `field` is held by reference and only `node` is watched, so `field` must live as long as the
// node does.
template <class T>
Tween ChangeField(Node& node, T& field, T to, float seconds) {
  return Start(&node, seconds, [&field, to] {
    // `from` is read here and not when the tween is made, so in a sequence a second change sets
    // out from where the first one ended.
    return [&field, from = field, to](float progress) { field = Between(from, to, progress); };
  });
}

Tween Hop(Node& node, Property property, Vec2 to, float height, int jumps, float seconds) {
  return Start(&node, seconds, [=, &node] {
    return [=, &node, from = property.get(node)](float progress) {
      // The lift comes on top of the straight way, and `to` itself is not changed by it.
      const Vec2 lift{0, height * JumpHeight(progress, jumps)};
      property.set(node, Between(from, to, progress) + lift);
    };
  });
}

Tween Change(Node& node, Property property, Vec2 to, float seconds) {
  // A height of 0 makes the lift nothing, which leaves the straight move.
  return Hop(node, property, to, 0, 0, seconds);
}

Tween ChangeAxis(Node& node, Property property, float Vec2::* axis, float to, float seconds) {
  return Start(&node, seconds, [=, &node] {
    return [=, &node, from = property.get(node).*axis](float progress) {
      // Reads the value afresh at each step and replaces one axis, so an X tween and a Y tween can
      // run on the same node together.
      Vec2 value = property.get(node);
      value.*axis = Between(from, to, progress);
      property.set(node, value);
    };
  });
}

/// Adds `offset(progress)` to whatever else moves the property.
Tween Disturb(Node& node, Property property, float seconds, std::function<Vec2(float)> offset) {
  const auto begin = [=, &node] {
    const Vec2 start = property.get(node);
    return [=, &node, rest = start, shown = start](float progress) mutable {
      // Whatever changed since the last step was done by others and moves the rest value. If 13
      // was shown for a rest of 10 and the property now reads 15, the rest becomes 12, and an
      // offset of 1 shows 13.
      rest += property.get(node) - shown;
      shown = rest + offset(progress);
      property.set(node, shown);
    };
  };
  // The offset shapes the motion by itself; the default `OutQuad` would crowd the swings towards
  // the start.
  return Start(&node, seconds, begin).SetEase(Ease::Linear);
}

// Rounds down: 10 a second for 0.25 s gives 2 swings, and for 0.05 s none.
int Swings(int vibrato, float seconds) {
  return static_cast<int>(static_cast<float>(vibrato) * seconds);
}

Tween Punch(Node& node, Property property, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Disturb(node, property, seconds, [=](float progress) {
    // The offset is a factor on `by`, so both axes swing in step.
    return by * PunchOffset(progress, Swings(vibrato, seconds), elasticity);
  });
}

Tween Travel(Node& node, Property property, std::vector<Vec2> points, float seconds,
             PathType type) {
  return Start(&node, seconds, [=, &node]() mutable {
    // `mutable` lets the closure put the start in front of its own copy of the points. `Begin`
    // runs once for a tween, so this happens once, even with loops.
    points.insert(points.begin(), property.get(node));
    // The shape is built once here, and each step only looks up a point on it.
    return [=, &node, path = PathShape(points, type)](float t) { property.set(node, path.At(t)); };
  });
}

}  // namespace

Tween AnchorPos(Ref<Node> node, Vec2 to, float seconds) {
  // The reference is followed at once, here and in the functions below, so the node must exist
  // when the tween is made, not just when it starts.
  return Change(*node, kAnchored, to, seconds);
}

Tween AnchorPosX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kAnchored, &Vec2::x, to, seconds);
}

Tween AnchorPosY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kAnchored, &Vec2::y, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec2 to, float seconds) {
  return Change(*node, kLocal, to, seconds);
}

Tween LocalMoveX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kLocal, &Vec2::x, to, seconds);
}

Tween LocalMoveY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kLocal, &Vec2::y, to, seconds);
}

Tween Move(Ref<Node> node, Vec2 to, float seconds) { return Change(*node, kWorld, to, seconds); }

Tween MoveX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kWorld, &Vec2::x, to, seconds);
}

Tween MoveY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kWorld, &Vec2::y, to, seconds);
}

Tween Scale(Ref<Node> node, Vec2 to, float seconds) { return Change(*node, kScale, to, seconds); }

Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, {to, to}, seconds); }

Tween ScaleX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kScale, &Vec2::x, to, seconds);
}

Tween ScaleY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(*node, kScale, &Vec2::y, to, seconds);
}

Tween Rotate(Ref<Node> node, float to, float seconds) {
  // Works on the plain number, so from 350 to 10 it turns back by 340, unlike `Pose::Blended`.
  return ChangeField(*node, node->rotation, to, seconds);
}

Tween Size(Ref<Node> node, Vec2 to, float seconds) {
  return ChangeField(*node, node->sizeDelta, to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float to, float seconds) {
  // The target is the graphic's node, so `KillAll` for that node ends the fade as well.
  return ChangeField(graphic->GetNode(), graphic->color.a, to, seconds);
}

Tween Fade(Ref<Group> group, float to, float seconds) {
  return ChangeField(group->GetNode(), group->alpha, to, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
  return ChangeField(graphic->GetNode(), graphic->color, to, seconds);
}

Tween Value(float from, float to, float seconds, std::function<void(float)> onValue) {
  // `onValue` is copied into the closures, but what it captures by reference must outlive the
  // tween.
  return Start(nullptr, seconds,
               [=] { return [=](float progress) { Call(onValue, Between(from, to, progress)); }; });
}

Tween Text(std::string text, float seconds, std::function<void(const std::string&)> onText) {
  // The fraction is eased like any other value, so typing slows towards the end unless the ease is
  // set to `Linear`.
  return Value(0, 1, seconds, [=](float fraction) { Call(onText, TypedText(text, fraction)); });
}

Tween JumpAnchorPos(Ref<Node> node, Vec2 to, float height, int jumps, float seconds) {
  return Hop(*node, kAnchored, to, height, jumps, seconds);
}

Tween LocalJump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds) {
  return Hop(*node, kLocal, to, height, jumps, seconds);
}

Tween Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds) {
  return Hop(*node, kWorld, to, height, jumps, seconds);
}

Tween PunchScale(Ref<Node> node, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Punch(*node, kScale, by, seconds, vibrato, elasticity);
}

Tween PunchPosition(Ref<Node> node, Vec2 by, float seconds, int vibrato, float elasticity) {
  return Punch(*node, kAnchored, by, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, float by, float seconds, int vibrato, float elasticity) {
  // Only `x` counts, as `kRotation` reads and writes nothing else.
  return Punch(*node, kRotation, {by, 0}, seconds, vibrato, elasticity);
}

Tween Shake(Ref<Node> node, Vec2 strength, float seconds, int vibrato) {
  return Disturb(*node, kAnchored, seconds, [=](float progress) {
    // Works on `kAnchored` as `PunchPosition` does, each keeping its own rest value, so the two
    // can overlap.
    return strength * ShakeOffset(progress, Swings(vibrato, seconds));
  });
}

Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type) {
  return Travel(*node, kWorld, std::move(points), seconds, type);
}

Tween LocalPath(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type) {
  return Travel(*node, kLocal, std::move(points), seconds, type);
}

Tween Delay(float seconds, Action callback) {
  // The wait is the tween's duration and there is nothing to apply. With `SetLoops(3)` the
  // callback still runs once, after three waits.
  return Start(nullptr, seconds, {}).OnComplete(std::move(callback));
}

Tween Delay(Ref<Component> owner, float seconds, Action callback) {
  return Delay(seconds, std::move(callback)).SetOwner(owner);
}

void KillAll(const Ref<Node>& node) {
  // An empty or dead reference is ignored, so this may be called after the node is gone.
  if (node) TweenState::KillAll(*node);
}

void KillAll() { TweenState::KillAll(); }

// Meant for one call a frame, as each call steps the tweens by the frame's time again.
void Advance() { TweenState::StepAll(); }

}  // namespace roost::Tweens
