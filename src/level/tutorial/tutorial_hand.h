#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace roost {

class Rig;

/// The hand that points at branches. It follows its branch rather than hanging from it, so it
/// stays above the birds and is never mirrored with the right column.
class TutorialHand : public Component {
 public:
  /// Rests on `target`, shown or not.
  void PlaceOn(Node& target);
  void Show();
  /// Shows the hand, bobbing up and down.
  void Bob();
  void Hide();

  /// Taps on `from`, glides to `to` and taps there, again and again until hidden or stopped.
  void Demonstrate(Node& from, Node& to);
  void StopDemonstration() { _demonstration.Stop(); }

 private:
  void Bind(Binder& bind) override;
  void OnFrame() override { Follow(); }
  void Follow();
  void Stop();
  Steps Repeat();

  Ref<Rig> _handSke;
  /// The height of the bobbing.
  float _dir = 40;
  Ref<Node> _from;
  Ref<Node> _to;
  /// How far it has come from one to the other, from 0 to 1.
  float _progress = 0;
  float _lift = 0;
  Tween _tween;
  StepsHandle _demonstration;
};

}  // namespace roost
