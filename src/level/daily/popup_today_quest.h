#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Today's three challenges, and the time until they renew.
class PopupTodayQuest : public SingletonPopup<PopupTodayQuest> {
 public:
  /// The time left in the day, as "10:14:49".
  static std::string NextResetTime();

  void Open();
  void Close();
  /// Lights the icon of each challenge that was tried today.
  void UpdateQuestIcons();

  void ShowSample() override { Open(); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { _textTimer = Run(ShowTimeLeft()); }
  Steps ShowTimeLeft();

  /// By `TodayQuestType`.
  std::vector<Ref<Node>> _activeQuestIcons;
  std::vector<Ref<Node>> _inactiveQuestIcons;
  Ref<Label> _timeReset;
  StepsHandle _textTimer;
};

}  // namespace roost
