#pragma once

#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace roost {

/// The bounds between which each particle draws a value.
struct Interval {
  float from = 0;
  float to = 0;
};

/// "from to", or one number for both.
bool ParseValue(std::string_view text, Interval& value);

/// Values spread evenly over a particle's life, with straight lines between them.
struct LifeCurve {
  std::vector<float> values{1};

  float At(float fraction) const;
};

/// One or more numbers.
bool ParseValue(std::string_view text, LifeCurve& value);

/// How particles are born and move, in canvas units, seconds and degrees. docs/layouts.md has the
/// meaning of each.
struct ParticleSettings {
  float rate = 0;
  int burst = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  Vec2 area;
  Interval radius;
  Interval life{1, 1};
  Interval speed;
  float direction = 90;
  float spread = 360;
  Vec2 gravity;
  float drag = 0;
  Interval angle;
  Interval spin;
  Interval size{40, 40};
};

/// The particles of one emitter. It draws on a random stream of its own, so that an effect never
/// changes the course of a game.
class ParticleField {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float life = 0;
    /// From 0 up to 1, for choosing among pictures and among colours.
    float pictureLot = 0;
    float colorLot = 0;
  };

  /// While one lasts, the fields made take their seeds from a stream that is put back afterwards:
  /// those built only to be looked at leave the effects made after them as they would have been.
  class SeedsKept {
   public:
    SeedsKept();
    ~SeedsKept();
    SeedsKept(const SeedsKept&) = delete;
    SeedsKept& operator=(const SeedsKept&) = delete;

   private:
    std::mt19937 _seeds;
  };

  ParticleField();

  /// Emits from the beginning again, or no more. Living particles stay.
  void Play();
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  bool IsEmitting() const { return _emitting; }

  void Advance(float seconds);
  /// Moves every living particle.
  void Displace(const Affine& transform);
  std::span<const Particle> Living() const { return _particles; }

  ParticleSettings settings;

 private:
  void Emit(float seconds);
  void Spawn(int count);
  float Draw(Interval interval);

  std::vector<Particle> _particles;
  std::minstd_rand _random;
  bool _emitting = false;
  bool _burstDue = false;
  float _time = 0;
  float _owed = 0;
};

}  // namespace roost
