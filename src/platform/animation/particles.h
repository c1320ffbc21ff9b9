#pragma once

#include <optional>
#include <vector>

#include "platform/animation/particle_field.h"
#include "platform/ui/graphic.h"

namespace roost {

/// Sparkles, feathers and confetti around the node's pivot. Unless its layout says otherwise it
/// runs in game time, and plays whenever its node is activated; deactivation clears it.
class Particles : public Graphic {
 public:
  /// Emits from the beginning again. Living particles stay.
  void Play() {
    _field.Play();
    WakeFrames();
  }
  /// Emits no more, and lets the living particles run out.
  void Stop() { _field.Stop(); }
  void Clear() { _field.Clear(); }
  bool IsPlaying() const { return _field.IsEmitting() || !_field.Living().empty(); }

  void SetStartColor(Color startColor) { _colors = {startColor}; }
  /// Each particle takes one of them.
  void SetStartColors(std::vector<Color> colors) { _colors = std::move(colors); }

  ParticleSettings& Settings() { return _field.settings; }

  void Draw(DrawList& list, const DrawState& state, Rect rect) override;

 protected:
  void Bind(Binder& bind) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  void LeaveParticlesBehind();

  ParticleField _field;
  std::vector<Picture> _pictures;
  std::vector<Color> _colors;
  LifeCurve _grow;
  LifeCurve _fade{{1, 1, 1, 0}};
  Blend _blend = Blend::Normal;
  float _flutter = 0;
  bool _autoPlay = true;
  bool _trail = false;
  bool _realTime = false;
  /// Drawn at the pace of the screen's other ambient motion: see `FramePace`.
  bool _ambient = false;
  std::optional<Affine> _lastPlace;
};

}  // namespace roost
