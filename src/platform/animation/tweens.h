#pragma once

#include <string>
#include <vector>

#include "platform/animation/motion_shapes.h"
#include "platform/animation/sequence.h"
#include "platform/animation/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group.h"

/// Makes tweens. Each moves a value from where it then is to `to`, in `seconds`:
///
///     Tweens::Scale(_panel, 1, 0.3).SetEase(Ease::OutBack).OnComplete([this] { Pay(); });
///
/// A tween ends with its node, so its callbacks may capture `this` when the node is the component's
/// own or dies with it. Otherwise, and for a value or a text, use `SetOwner`.
namespace roost::Tweens {

Tween AnchorPos(Ref<Node> node, Vec2 to, float seconds);
Tween AnchorPosX(Ref<Node> node, float to, float seconds);
Tween AnchorPosY(Ref<Node> node, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
/// On the canvas.
Tween Move(Ref<Node> node, Vec2 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);

Tween Scale(Ref<Node> node, Vec2 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
/// To exactly that many degrees, so 720 is two turns.
Tween Rotate(Ref<Node> node, float to, float seconds);
/// Of `sizeDelta`.
Tween Size(Ref<Node> node, Vec2 to, float seconds);

Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Fade(Ref<Group> group, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);

Tween Value(float from, float to, float seconds, std::function<void(float)> onValue);
/// Types `text`, which may hold markup, from nothing to all of it.
Tween Text(std::string text, float seconds, std::function<void(const std::string&)> onText);

/// Each moves in `jumps` hops that rise `height` units above the straight way.
Tween JumpAnchorPos(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
Tween LocalJump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
Tween Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);

/// Each swings out by `by` and settles back, `vibrato` swings a second. `elasticity`, from 0 to 1,
/// is how far it swings to the other side. Punches and shakes that overlap add up, and still leave
/// the node as it was.
Tween PunchScale(Ref<Node> node, Vec2 by, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vec2 by, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, float by, float seconds, int vibrato = 10,
                    float elasticity = 1);
/// Rattles the position by up to `strength` along each axis, dying down.
Tween Shake(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10);

/// Each goes from where the node is through `points`, on the canvas or in the parent's space.
Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds,
           PathType type = PathType::CatmullRom);
Tween LocalPath(Ref<Node> node, std::vector<Vec2> points, float seconds,
                PathType type = PathType::CatmullRom);

/// A delayed call that belongs to nobody and outlives screens.
Tween Delay(float seconds, Action callback);
/// A delayed call that is dropped with `owner`. Unlike `Component::After`, it survives
/// deactivation.
Tween Delay(Ref<Component> owner, float seconds, Action callback);

/// Kills the tweens of that node, not those of its children.
void KillAll(const Ref<Node>& node);
/// Kills every tween and delayed call.
void KillAll();

/// The engine's step.
void Advance();

}  // namespace roost::Tweens
