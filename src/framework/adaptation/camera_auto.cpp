/*
 * Sets vertical anchors once, at creation, on the bound node or else on its own; wider screens
 * keep the layout's anchors.
 */
#include "framework/adaptation/camera_auto.h"

#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr float kNarrowestRatio = 0.5F;

}  // namespace

ROOST_COMPONENT(CameraAuto);

void CameraAuto::Bind(Binder& bind) {
  bind.Optional("cameraGameplay", _cameraGameplay);
  bind.Field("referWidth", _referWidth);
  bind.Field("referHeight", _referHeight);
}

void CameraAuto::OnCreate() {
  const float ratio = Stage::CanvasSize().x / Stage::CanvasSize().y;
  if (ratio >= kNarrowestRatio) return;
  // On a 400 by 1000 canvas with the default reference, 0.4 / 0.5 gives a band of 0.8, anchored
  // from 0.1 to 0.9.
  const float band = ratio / (_referWidth / _referHeight);
  Node& view = _cameraGameplay ? *_cameraGameplay : GetNode();
  view.anchorMin = {0, (1 - band) / 2};
  view.anchorMax = {1, (1 + band) / 2};
}

}  // namespace roost
