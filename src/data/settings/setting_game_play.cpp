/*
 * Drives the gear menu in a level: a tap fans the buttons out from the gear and pauses the level,
 * and another folds them back and resumes it. `Expand` and `Collapse` set `_isShow` first, because
 * `Animate` takes its targets from it. Taps on the gear are ignored until its turn ends, and that
 * end also runs the closing steps.
 */
#include "data/settings/setting_game_play.h"

#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/canvas.h"

namespace roost {
namespace {

constexpr float kClosedAngle = -180;

// Without a level this counts as over, which also keeps `ShowHintSelect` from reaching for a
// `GameManager` that is not there.
bool IsLevelOver() {
  const GameManager* game = GameManager::Find();
  return !game || game->IsWon || game->IsLose();
}

}  // namespace

ROOST_COMPONENT(SettingGamePlay);

void SettingGamePlay::Bind(Binder& bind) {
  _switches.Bind(bind);
  bind.Field("mask", _mask);
  bind.Field("canvas", _canvas);
  bind.Field("openOrder", _openOrder);
  bind.Field("settingImg", _settingImg);
  bind.Field("mainButton", _mainButton);
  bind.Field("menuItem", _menuItem);
  bind.Field("spacing", _spacing);
  bind.Field("rotationDurations", _rotationDurations);
  bind.Field("rotationEase", _rotationEase);
  bind.Field("expandDuration", _expand.duration);
  bind.Field("expandFadeDuration", _expand.fadeDuration);
  bind.Field("expandEase", _expand.ease);
  bind.Field("collapseDuration", _collapse.duration);
  bind.Field("collapseFadeDuration", _collapse.fadeDuration);
  bind.Field("collapseEase", _collapse.ease);
  bind.Handler("ShowHintSelect", &SettingGamePlay::ShowHintSelect);
}

void SettingGamePlay::SetUpItemButton() {
  // The order must be read before the first `Expand` overwrites it, as `Collapse` restores this
  // value.
  _closedOrder = _canvas->order;
  _settingImg->rotation = kClosedAngle;
  for (const Ref<Group>& item : _menuItem) {
    item->GetNode().anchoredPosition = _mainButton->anchoredPosition;
    item->alpha = 0;
    item->blocksTaps = false;
  }
}

void SettingGamePlay::OnFrame() {
  // Polled each frame while the menu is open, since nothing here is told when a switch changes
  // elsewhere.
  if (_isShow) _switches.Show();
}

void SettingGamePlay::ShowHintSelect() {
  if (!_isCanClick || IsLevelOver() || GameManager::Instance().IsMoving) return;
  _isShow ? Collapse() : Expand();
}

void SettingGamePlay::OffSetting() {
  if (_isShow) Collapse();
}

void SettingGamePlay::Expand() {
  _isShow = true;
  _canvas->order = _openOrder;
  _mask->SetActive(true);
  _mask->Play("Active");
  ActionEvent::OnChangeStateGamePlay(StateGame::PAUSE);
  Animate(_expand, {});
}

void SettingGamePlay::Collapse() {
  _isShow = false;
  _mask->Play("Deactive");
  // The canvas order, the mask and the pause last until the gear has turned back. The level may
  // have ended meanwhile, and then it must not be set to playing again.
  Animate(_collapse, [this] {
    _canvas->order = _closedOrder;
    _mask->SetActive(false);
    if (!IsLevelOver()) ActionEvent::OnChangeStateGamePlay(StateGame::PLAYING);
  });
}

void SettingGamePlay::Animate(const Motion& motion, Action onTurned) {
  _isCanClick = false;
  Vec2 place = _mainButton->anchoredPosition;
  for (const Ref<Group>& item : _menuItem) {
    // When opening, each button lies one spacing beyond the last: with the gear at (0, 0) and a
    // spacing of (0, -100), they go to -100, -200 and so on. When closing, `place` stays at the
    // gear for all of them.
    if (_isShow) place = place + _spacing;
    item->blocksTaps = _isShow;
    // `OffSetting` can close the menu while it is still opening, so the earlier movement is
    // stopped before a new one starts.
    Tweens::KillAll(item->GetNode());
    Tweens::AnchorPos(item->GetNode(), place, motion.duration).SetEase(motion.ease);
    Tweens::Fade(item, _isShow ? 1 : 0, motion.fadeDuration);
  }
  Tweens::KillAll(_settingImg);
  // The turn decides when the change is finished, whatever the durations of the buttons' own
  // movement and fade.
  Tweens::Rotate(_settingImg, _isShow ? 0 : kClosedAngle, _rotationDurations)
      .SetEase(_rotationEase)
      .OnComplete([this, onTurned] {
        _isCanClick = true;
        Call(onTurned);
      });
}

}  // namespace roost
