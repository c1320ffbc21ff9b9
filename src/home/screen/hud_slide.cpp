/*
 * Slides the nine groups of the HUD between the places they were laid out in and places beyond the
 * edges, using delayed tweens. Bind has to run first, because both directions work from the
 * resting positions it records. MoveIn and MoveOut each begin with Interrupt, and MoveOut reuses
 * the delay last given to MoveIn.
 */
#include "home/screen/hud_slide.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr float kTaskButtonLag = 0.1F;
constexpr float kHolderDelay = 0.5F;
constexpr float kHolderTravel = 1000;

// Negative half of the canvas height, read afresh on each call: a canvas 1920 high gives -960.
float ParkingDepth() { return -Stage::CanvasSize().y / 2; }

}  // namespace

void HudSlide::Bind(Binder& bind) {
  const std::pair<const char*, Part*> parts[] = {
      {"topLeft", &_topLeft},       {"topRight", &_topRight},     {"eventColumn", &_eventColumn},
      {"topHud", &_topHud},         {"bottom", &_bottom},         {"levelButton", &_levelButton},
      {"taskButton", &_taskButton}, {"playHolder", &_playHolder}, {"taskHolder", &_taskHolder}};
  for (const auto& [id, part] : parts) {
    bind.Field(id, part->node);
    // Taken before a slide has touched the node; read later, it could record a parked position as
    // the place to return to.
    part->rest = part->node->anchoredPosition;
  }
  bind.Field("duration", _duration);
  bind.Field("ease", _ease);
  bind.Field("edgeDistance", _edgeDistance);
}

void HudSlide::MoveIn(float delay) {
  Interrupt();
  _delayTime = delay;
  // These groups jump to their parked spots first. The bottom bar and the two holders are not
  // moved here, so they slide from wherever they stand.
  _topLeft.node->anchoredPosition.x = _topHud.node->anchoredPosition.x = -_edgeDistance;
  _topRight.node->anchoredPosition.x = _eventColumn.node->anchoredPosition.x = _edgeDistance;
  LevelButton().anchoredPosition.y = TaskButton().anchoredPosition.y = ParkingDepth();

  for (const Part* part : {&_topLeft, &_topRight, &_eventColumn, &_topHud})
    SlideX(*part, part->rest.x, _ease, delay);
  SlideY(_bottom, _bottom.rest.y, _ease, delay);
  SlideY(_levelButton, _levelButton.rest.y, _ease, delay);
  SlideY(_taskButton, _taskButton.rest.y, _ease, delay + kTaskButtonLag);
  SlideX(_playHolder, _playHolder.rest.x, Ease::OutCubic, kHolderDelay);
  SlideX(_taskHolder, _taskHolder.rest.x, Ease::OutCubic, kHolderDelay);
}

void HudSlide::MoveOut(Action done) {
  Interrupt();
  _onOut = std::move(done);
  SlideX(_topLeft, -_edgeDistance, Ease::InBack, _delayTime);
  SlideX(_topRight, _edgeDistance, Ease::InBack, _delayTime);
  SlideX(_eventColumn, _edgeDistance, Ease::InBack, _delayTime);
  SlideX(_topHud, -_edgeDistance, Ease::InBack, _delayTime);
  SlideY(_taskButton, ParkingDepth(), Ease::InBack, _delayTime);
  SlideY(_levelButton, ParkingDepth(), Ease::InBack, _delayTime);
  SlideX(_playHolder, _playHolder.rest.x - kHolderTravel, Ease::OutCubic, 0);
  SlideX(_taskHolder, _taskHolder.rest.x + kHolderTravel, Ease::OutCubic, 0);
  // The bar shares its delay and duration with the other edge groups, so its end stands for the
  // whole slide. Emptying `_onOut` before the call keeps the callback from running twice.
  SlideY(_bottom, -_edgeDistance, Ease::InBack, _delayTime).OnComplete([this] {
    Call(std::exchange(_onOut, {}));
  });
}

/// Two slides must not fight over a group, and whoever waits for the first must not wait for ever.
void HudSlide::Interrupt() {
  for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
  Call(std::exchange(_onOut, {}));
}

void HudSlide::SlideX(const Part& part, float x, Ease ease, float delay) {
  _tweens.push_back(Tweens::AnchorPosX(part.node, x, _duration).SetEase(ease).SetDelay(delay));
}

Tween HudSlide::SlideY(const Part& part, float y, Ease ease, float delay) {
  return _tweens.emplace_back(
      Tweens::AnchorPosY(part.node, y, _duration).SetEase(ease).SetDelay(delay));
}

}  // namespace roost
