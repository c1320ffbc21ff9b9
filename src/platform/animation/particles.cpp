/*
 * Ties a simulated particle field to its node's life and turns the living particles into tinted,
 * placed pictures. The layout's values go partly into the field's settings and partly into members
 * that only drawing and timing use. While anything is emitting or alive, each frame advances the
 * field; otherwise the component puts its frames to sleep until `Play` wakes them. Drawing changes
 * nothing in the field: a particle's looks follow from its age and from the lots it carries.
 */
#include "platform/animation/particles.h"

#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// The shape of a particle without a picture: a scrap of paper.
constexpr Vec2 kPlainSize{1, 0.6F};

// Picks by a lot that is meant to run from 0 to 1: of three choices, 0.5 gives 1.5 and so index 1.
// A lot of exactly 1 gives 3, which the clamp brings back to 2. With no choices the result is a
// default value, which for pictures leads `Draw` to the plain scrap.
template <class T>
T Chosen(const std::vector<T>& choices, float lot) {
  if (choices.empty()) return {};
  const auto index = static_cast<std::size_t>(lot * static_cast<float>(choices.size()));
  return choices[std::min(index, choices.size() - 1)];
}

}  // namespace

ROOST_COMPONENT(Particles);

void Particles::Bind(Binder& bind) {
  ParticleSettings& settings = _field.settings;
  bind.Field("rate", settings.rate);
  bind.Field("burst", settings.burst);
  bind.Field("duration", settings.duration);
  bind.Field("delay", settings.delay);
  bind.Field("loop", settings.loop);
  bind.Field("area", settings.area);
  bind.Field("radius", settings.radius);
  bind.Field("life", settings.life);
  bind.Field("speed", settings.speed);
  bind.Field("direction", settings.direction);
  bind.Field("spread", settings.spread);
  bind.Field("gravity", settings.gravity);
  bind.Field("drag", settings.drag);
  bind.Field("angle", settings.angle);
  bind.Field("spin", settings.spin);
  bind.Field("startSize", settings.size);
  bind.Field("pictures", _pictures);
  bind.Field("colors", _colors);
  bind.Field("grow", _grow);
  bind.Field("fade", _fade);
  bind.Field("blend", _blend);
  bind.Field("flutter", _flutter);
  bind.Field("autoPlay", _autoPlay);
  bind.Field("trail", _trail);
  bind.Field("realTime", _realTime);
  bind.Field("ambient", _ambient);
}

void Particles::OnActivate() {
  if (_autoPlay) Play();
}

void Particles::OnDeactivate() {
  Stop();
  Clear();
}

void Particles::OnFrame() {
  // Most of them wait for a moment that may never come, as each bird's trail does.
  if (!IsPlaying()) return SleepFrames();
  if (!_ambient) FramePace::Hurry();
  if (_trail) LeaveParticlesBehind();
  _field.Advance(_realTime ? Time::RealDelta() : Time::Delta());
}

// Gives the field the transform from the node's previous space to its present one, so that living
// particles can keep their place in the world: when the node moves 10 to the right, they shift 10
// to the left within it. This comes before the field's step, which then works in present
// coordinates. A node scaled to nothing has no inverse; its frame is skipped and the old place
// kept, so the next usable frame covers the whole move.
void Particles::LeaveParticlesBehind() {
  const Affine place = GetNode().WorldTransform();
  if (place.Determinant() == 0) return;
  if (_lastPlace) _field.Displace(place.Inverse() * *_lastPlace);
  _lastPlace = place;
}

void Particles::Draw(DrawList& list, const DrawState& state, Rect) {
  // One level of detail for all sizes, so that each picture is rasterised once.
  const float largest = std::max(_field.settings.size.from, _field.settings.size.to);
  for (const ParticleField::Particle& particle : _field.Living()) {
    const Picture picture = Chosen(_pictures, particle.pictureLot);
    const Vec2 natural = picture ? picture.Size() : kPlainSize;
    const float lived = particle.age / particle.life;
    // A size is a width, and the height follows from the picture's proportions: a plain scrap of
    // size 20 is 20 by 12.
    const float scale = particle.size * _grow.At(lived) / natural.x;
    // The cosine squashes the height through zero and turns it over, like paper tumbling. The
    // colour lot shifts the phase, so that particles of one age do not turn in step; a flutter of
    // 0 gives 1 throughout.
    const float turned = std::cos(2 * kPi * _flutter * (particle.age + particle.colorLot));
    const Affine placement =
        Affine::From(particle.position, particle.angle, {scale, scale * turned}) *
        Affine{.origin = -natural / 2};
    Color tint = Chosen(_colors, particle.colorLot) * color;
    tint.a *= _fade.At(lived);
    list.AddPiece(state, picture.GetArtwork(), CornersOf({{}, natural}), placement, {tint, _blend},
                  largest / natural.x);
  }
}

}  // namespace roost
