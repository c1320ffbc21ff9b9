#pragma once

#include <vector>

#include "data/settings/switches.h"
#include "framework/singleton.h"
#include "platform/animation/ease.h"

namespace roost {

class Canvas;
class ClipPlayer;
class Group;

/// The level's gear, which fans out a few buttons and pauses the level while they are out.
class SettingGamePlay : public SingletonComponent<SettingGamePlay> {
 public:
  /// Opens or closes the menu; not while it or a bird is moving, nor once the level is over.
  void ShowHintSelect();
  /// Closes the menu if it is open, whatever is going on.
  void OffSetting();

 private:
  struct Motion {
    float duration = 0.3;
    float fadeDuration = 0.2;
    Ease ease = Ease::OutQuad;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override { SetUpItemButton(); }
  /// The settings popup can flip a switch while the menu is open.
  void OnFrame() override;

  void SetUpItemButton();
  void Expand();
  void Collapse();
  /// Moves the buttons and turns the gear as `_isShow` says.
  void Animate(const Motion& motion, Action onTurned);

  Switches _switches;
  Ref<ClipPlayer> _mask;
  Ref<Canvas> _canvas;
  /// Where the canvas is drawn while the menu is open, and otherwise.
  int _openOrder = 0;
  int _closedOrder = 0;
  Ref<Node> _settingImg;
  Ref<Node> _mainButton;
  std::vector<Ref<Group>> _menuItem;
  Vec2 _spacing;
  float _rotationDurations = 0.3;
  Ease _rotationEase = Ease::OutQuad;
  Motion _expand;
  Motion _collapse;

  bool _isShow = false;
  bool _isCanClick = true;
};

}  // namespace roost
