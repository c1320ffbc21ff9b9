#pragma once

#include <any>
#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace roost {

class Controller;
class ManagerObject;

/// The screen manager. One main screen shows at a time, reached through a fade; overlay screens
/// stack on top of it. Each screen's `Controller` gets its hooks from here.
class Manager {
 public:
  /// Behind an overlay screen.
  static inline Color ShieldColor{0.235, 0.235, 0.235, 0.5};
  static inline float SceneFadeInDuration = 1;
  static inline float SceneFadeOutDuration = 0.3;
  static inline float SceneAnimationDuration = 0.5;

  /// The shield. The first call sets the manager up, and must come before the first screen does.
  static ManagerObject& Object();

  /// Fades out, replaces every screen by `sceneName`, and fades in.
  static void Load(std::string_view sceneName, std::any data = {});
  static void Reload();
  /// Stacks an overlay screen. Input is blocked until it has come in.
  static void Add(std::string_view sceneName, std::any data = {}, Action onShown = {},
                  Action onHidden = {});
  /// Animates the top screen out and unloads it.
  static void Close();

  /// Loads a screen that is kept aside for `LoadingAnimation`.
  static void SetLoadingSceneName(std::string sceneName);
  /// Shows or hides that screen, if there is one.
  static void LoadingAnimation(bool active, const std::any& data = {});

  static int stackCount();
  /// Each may be null.
  static Controller* MainController();
  static Controller* TopController();
  static bool IsActiveShield();

  /// Activates or deactivates the screen just beneath `controller`.
  static void ActivatePreviousController(const Controller* controller, bool active);

  // Reports from the screen animations and from the shield.
  static void OnShown(Controller& controller);
  static void OnHidden(Controller& controller);
  static void OnFadedIn();
  static void OnFadedOut();

 private:
  static void OnSceneLoaded(Node& screen, bool stacked);
};

}  // namespace roost
