/*
 * Spawns a pooled effect where a press lands and takes it back half a second later. One instance
 * serves the program: Instance builds it from a template on demand and relies on OnCreate to
 * register it before the pointer is dereferenced.
 */
#include "framework/widgets/touch_effect_manager.h"

#include "platform/core/clock.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"

namespace roost {
namespace {

constexpr float kEffectSeconds = 0.5;

}  // namespace

ROOST_COMPONENT(TouchEffectManager);

TouchEffectManager& TouchEffectManager::Instance() {
  if (!_instance) Template("TouchEffectManager").Instantiate(Stage::Persistent());
  return *_instance;
}

void TouchEffectManager::Bind(Binder& bind) { bind.Field("touchEff", _touchEff); }

void TouchEffectManager::OnCreate() {
  // A later copy removes itself and leaves the registered one in place.
  if (_instance) return GetNode().Destroy();
  _instance = this;
  GetNode().KeepAcrossScreens();
}

void TouchEffectManager::Init() { Pool::Preload(_touchEff, 1); }

void TouchEffectManager::OnFrame() {
  // While game time stands still no effect goes back to the pool, so they would pile up.
  if (!Input::WentDown() || Time::Delta() == 0) return;
  const Ref<Node> effect = Pool::Spawn(_touchEff, GetNode());
  effect->SetWorldPosition(Input::Position());
  After(kEffectSeconds, [effect] {
    // The node may be gone by now, and then there is nothing to give back.
    if (effect) Pool::Despawn(*effect);
  });
}

}  // namespace roost
