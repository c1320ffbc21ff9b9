#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/singleton.h"

namespace roost {

class Label;
class PopupOutOfMove;

/// The toast that slides in over every screen, and the blocker that shuts off all taps.
class Noti : public SingletonComponent<Noti> {
 public:
  /// The achievement banner while it is on screen, so that further achievements join it.
  static inline Ref<Component> CompleteQuest;
  /// Ends with the banner, also when a screen change takes that away.
  static bool IsShowNotQuest() { return static_cast<bool>(CompleteQuest); }

  /// Where the achievement banner goes.
  Node& UnlockAchievementTrans() const { return *_unlockAchievementTrans; }

  /// Shows a toast for `seconds`, or else for the layout's delay. One asked for while another
  /// shows follows it, unless it says what that one says or one still waiting says.
  void ShowNoti(const std::string& content, std::optional<float> seconds = std::nullopt);
  void HideToast();
  bool IsNotiShowing() const { return _isNotiShowing; }

  /// Keeps no count: the last call wins.
  void DisplayBlock(bool value) { _blockTrans->SetActive(value); }
  bool IsBlocking() const { return _blockTrans->IsActiveSelf(); }

  /// Shows the banner of a lost level: see `PopupOutOfMove`. A screen change drops the callback.
  void ShowOutoMove(int value, Action callback);

  /// Shows the loading text for a moment, then runs `callback`.
  void ShowLoadingAd(Action callback);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ClearForNewScreen();
  void ShowNext();

  struct Toast {
    std::string content;
    std::optional<float> seconds;
  };

  Ref<Node> _notiTrans;
  Ref<Label> _notiContent;
  Ref<Node> _blockTrans;
  Ref<Node> _unlockAchievementTrans;
  Ref<PopupOutOfMove> _popupOutOfMove;
  float _startPos = 0;
  float _endPos = 0;
  float _duration = 0.5;
  float _delay = 1;
  bool _isNotiShowing = false;
  std::string _shown;
  std::deque<Toast> _waiting;
};

}  // namespace roost
