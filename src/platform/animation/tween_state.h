#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/node.h"

namespace roost {

/// What a `Tween` handle points at: a timeline that can be moved to any moment, so that a sequence
/// can drive its members forwards and backwards.
class TweenState {
 public:
  /// Writes the animated value for an eased progress, 0 at the start and 1 at the end.
  using Apply = std::function<void(float progress)>;

  struct Member {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  ~TweenState();

  /// Makes a tween that the frame drives from now on.
  static std::shared_ptr<TweenState> Start(float seconds);

  /// The frame's tween phase.
  static void StepAll();
  static void KillAll(const Node& target);
  static void KillAll();

  /// From the start of the delay to the end of the last loop.
  double Length() const;
  bool IsAlive() const;
  void Kill() { _killed = true; }

  /// Takes over the driving of `member`, which starts `start` seconds into this tween.
  void Adopt(double start, std::shared_ptr<TweenState> member);

  double duration = 0;
  /// Where the member last appended to a sequence starts.
  double lastAppended = 0;
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  std::optional<Ref<Node>> target;
  std::optional<Ref<Component>> owner;

  /// Reads the start value, once.
  std::function<Apply()> begin;
  Action onStart;
  Action onUpdate;
  Action onComplete;

 private:
  static constexpr double kBeforeStart = -1;

  /// A sequence has lost its target when every node that it moves is gone.
  bool HasLostTarget() const;
  void Step();
  /// Moves to `time`, counted from the start of the delay.
  void Seek(double time);
  void Begin();
  void Show(double position);
  void SeekMembers(double time);

  Apply _apply;
  std::vector<Member> _members;
  const TweenState* _parent = nullptr;
  double _elapsed = 0;
  double _position = kBeforeStart;
  double _membersTime = kBeforeStart;
  double _loop = 0;
  bool _begun = false;
  bool _killed = false;
};

}  // namespace roost
