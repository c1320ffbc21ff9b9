/*
 * Adds a slide to the base tab's choice: the shelf jumps one canvas width left, then moves back to
 * x = 0.
 */
#include "home/collection/shelf_tab.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr float kSlideTime = 0.5F;
constexpr float kSlideDelay = 0.1F;

}  // namespace

void ShelfTab::BindBase(Binder& bind) {
  TabButtonBase::BindBase(bind);
  bind.Field("shelfSkinRectTrans", _shelfSkinRectTrans);
}

void ShelfTab::OnClickSelecTab() {
  TabButtonBase::OnClickSelecTab();
  // A slide still running from an earlier choice would keep writing x over the new start.
  _tween.Kill();
  Node& shelf = *_shelfSkinRectTrans;
  shelf.anchoredPosition.x = -Stage::CanvasSize().x;
  _tween = Tweens::AnchorPosX(shelf, 0, kSlideTime).SetEase(Ease::OutBack).SetDelay(kSlideDelay);
}

}  // namespace roost
