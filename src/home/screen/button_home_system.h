#pragma once

#include <vector>

#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

class Canvas;
class Group;
class HomeButton;

/// The home screen's bottom bar: it keeps one of the five tabs chosen, and shows that tab's panel
/// and the balances that go with it.
class ButtonHomeSystem : public Component {
 public:
  /// Chooses a tab and opens its panel from anywhere, locked or not.
  static void SwitchTo(ButtonType type);

  void OnClickButton(ButtonType type);
  /// Opens the panel, and leaves the tabs as they are.
  void OnShowPoupup(ButtonType type);
  /// Chooses the tab, and leaves the panels as they are.
  void ExitAllPopup(ButtonType type);
  void SetLayerCanvas(int order);

  Node& Panel(ButtonType type) const { return *_popupMain.at(static_cast<int>(type)); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  HomeButton& Tab(ButtonType type) const;
  /// Narrows the tabs that show until they fit the bar together, chosen one included.
  void FitTabs();
  void DisplayPopup(ButtonType type);

  /// Both in the order of `ButtonType`.
  std::vector<Ref<HomeButton>> _buttons;
  std::vector<Ref<Node>> _popupMain;
  /// Shows only beneath the home panel: every other panel is opaque and fills the screen, and the
  /// scenery's falling leaves and stirring residents would be drawn again under it for nothing.
  Ref<Group> _scenery;
  Ref<Canvas> _barCanvas;
  float _delayTime = 0;
  /// The width of the bar that the tabs share, and the gap between two of them.
  float _barWidth = 0;
  float _tabSpacing = 0;
  ButtonType _currentButton = ButtonType::Play;
  ButtonType _currentIndexPopup = ButtonType::Play;
};

}  // namespace roost
