/*
 * Fits the emitter's width to the canvas, then starts it.
 */
#include "framework/widgets/particle_popup_win.h"

#include "platform/animation/particles.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr float kWidthStep = 40;

}  // namespace

ROOST_COMPONENT(ParticlePopupWin);

void ParticlePopupWin::Bind(Binder& bind) { bind.Field("particle", _particle); }

void ParticlePopupWin::OnFirstActive() {
  // Rounds down to a multiple of 40, so a canvas 1090 wide gives 1080. Set before Play, so that it
  // holds from the start.
  _particle->Settings().area.x = std::floor(Stage::CanvasSize().x / kWidthStep) * kWidthStep;
  _particle->Play();
}

}  // namespace roost
