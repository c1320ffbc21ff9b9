#pragma once

#include <string_view>
#include <vector>

#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "framework/singleton.h"
#include "platform/audio/sound_clip.h"

namespace roost {

class BasePopup;

/// The state of the app that outlives screens and is never saved, and the two loading overlays.
class GlobalSetting : public SingletonComponent<GlobalSetting> {
 public:
  static inline SCENE Scene = SCENE::LOADING;
  /// Of the next or the current level.
  static inline MODEGAME ModeGame = MODEGAME::NONE;
  static inline LIMITMODE LimitMode = LIMITMODE::NONE;
  static inline TAGLEVEL TagLevelType = TAGLEVEL::EASY;
  /// No level has spent a life yet.
  static inline bool FirstOpen = true;
  /// The last level reached its out-of-moves step.
  static inline bool isLevelTryHard = false;
  /// Of the last interstitial or video that was asked for.
  static inline roost::AdLocation AdLocation = roost::AdLocation::None;
  static inline POPUP CurrentPopup = POPUP::NONE;

  int BuildNumber = 0;

  static void ChangeScene(SCENE scene) { Scene = scene; }
  static void ChangeModeGame(MODEGAME mode) { ModeGame = mode; }
  static void ChangeLimitMode(LIMITMODE limit) { LimitMode = limit; }
  static void SetLevelDifficultyTag(TAGLEVEL tag) { TagLevelType = tag; }
  static void UpdateAdLocation(roost::AdLocation location) { AdLocation = location; }

  static SoundClip GetSFX(std::string_view name);
  /// Whether a network is reachable. No server is asked.
  static bool NetworkRequirement();
  /// Tells `callback` whether the player is beyond `level`.
  static void IsCheckLevel(int level, const std::function<void(bool)>& callback);

  static void AddPopupBase(BasePopup& popup);
  /// Closes at once every popup shown since the last call.
  static void ClearPopupBase();

  void SetLoadingText(bool shown) { _loadingTextObj->SetActive(shown); }
  void SetLoadingAnim(bool shown) { _loadingAnimObj->SetActive(shown); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  static inline std::vector<Ref<BasePopup>> BasePopups;

  Ref<Node> _loadingTextObj;
  Ref<Node> _loadingAnimObj;
};

}  // namespace roost
