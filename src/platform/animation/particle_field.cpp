/*
 * Simulates one emitter's particles. `Play` arms the emitter, and each `Advance` ages and moves
 * the living, removes the dead and then lets `Emit` work out how many to add. Each field takes one
 * seed from a shared stream when it is made and draws everything else from its own generator.
 */
#include "platform/animation/particle_field.h"

#include <utility>

#include "platform/core/parse.h"

namespace roost {
namespace {

constexpr std::size_t kMaxParticles = 600;

/// Neighbouring seeds would give streams that begin alike.
std::mt19937& Seeds() {
  // Default-seeded, so the seeds come in the same order on every run.
  static std::mt19937 seeds;
  return seeds;
}

}  // namespace

ParticleField::SeedsKept::SeedsKept() : _seeds(Seeds()) {}

// Puts back the whole state, so fields made after this get the seeds they would have had without
// those made in between.
ParticleField::SeedsKept::~SeedsKept() { Seeds() = _seeds; }

bool ParseValue(std::string_view text, Interval& value) {
  Vec2 bounds;
  if (!ParseValue(text, bounds)) return false;
  value = {bounds.x, bounds.y};
  return true;
}

bool ParseValue(std::string_view text, LifeCurve& value) {
  // Parsed aside, so bad text leaves `value` as it was.
  std::vector<float> values;
  for (const std::string_view word : Words(text)) {
    if (!ParseValue(word, values.emplace_back())) return false;
  }
  // `At` relies on there being at least one value.
  if (values.empty()) return false;
  value.values = std::move(values);
  return true;
}

float LifeCurve::At(float fraction) const {
  // For values 0 1 0, fraction 0.75 gives position 1.5, halfway from 1 to 0.
  const float position = std::clamp(fraction, 0.F, 1.F) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= values.size()) return values.back();
  return Lerp(values[index], values[index + 1], position - static_cast<float>(index));
}

ParticleField::ParticleField() : _random(Seeds()()) {}

void ParticleField::Play() {
  _emitting = true;
  _burstDue = true;
  // The clock starts below zero by the delay, and `Emit` makes nothing until it is past zero.
  _time = -settings.delay;
  _owed = 0;
}

void ParticleField::Advance(float seconds) {
  if (seconds <= 0) return;
  // Exponential, so two steps of 0.1 seconds slow a particle as much as one of 0.2.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes after the moving, so new particles begin at age 0 where they were spawned.
  if (_emitting) Emit(seconds);
}

void ParticleField::Displace(const Affine& transform) {
  for (Particle& particle : _particles) particle.position = transform.Apply(particle.position);
}

void ParticleField::Emit(float seconds) {
  _time += seconds;
  if (_time <= 0) return;
  if (std::exchange(_burstDue, false)) Spawn(settings.burst);

  // Fractions carry over: at rate 30, steps of 1/60 second owe half a particle each, so one
  // appears every second step.
  _owed += settings.rate * seconds;
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Spawn(due);

  if (_time < settings.duration) return;
  _time = 0;
  // A loop starts its next round with a fresh burst but without the delay.
  _emitting = _burstDue = settings.loop;
}

void ParticleField::Spawn(int count) {
  // What does not fit under the limit is dropped, not owed.
  for (; count > 0 && _particles.size() < kMaxParticles; --count) {
    const float degrees = settings.direction + settings.spread * Draw({-0.5F, 0.5F});
    const Vec2 heading = Affine::From({}, degrees, {1, 1}).xAxis;
    const Vec2 inArea = settings.area * Vec2{Draw({-0.5F, 0.5F}), Draw({-0.5F, 0.5F})};
    // One heading serves both place and velocity, so positive radius and speed send particles
    // outwards. The draws happen in the order written; changing it changes what a given seed
    // produces.
    _particles.push_back({.position = inArea + heading * Draw(settings.radius),
                          .velocity = heading * Draw(settings.speed),
                          .angle = Draw(settings.angle),
                          .spin = Draw(settings.spin),
                          .size = Draw(settings.size),
                          .life = Draw(settings.life),
                          .pictureLot = Draw({0, 1}),
                          .colorLot = Draw({0, 1})});
  }
}

float ParticleField::Draw(Interval interval) {
  // The bounds may come in either order.
  return Lerp(interval.from, interval.to, std::uniform_real_distribution<float>()(_random));
}

}  // namespace roost
