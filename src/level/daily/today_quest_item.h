#pragma once

#include "platform/scene/component.h"
#include "platform/storage/stored_value.h"

namespace roost {

enum class TodayQuestType { Hidden, Time, Move };

/// One of today's three challenges. Its two buttons take turns, and each press is counted.
class TodayQuestItem : public Component {
 public:
  /// The presses of that row today.
  static const StoredInt& CounterOf(TodayQuestType type);

  /// Plays the present level under this row's twist.
  void Challenge();
  /// Makes the challenge available again.
  void WatchAd();
  void UpdateQuestButton();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { UpdateQuestButton(); }
  void UpdateQuestData();

  TodayQuestType _questType = TodayQuestType::Hidden;
  Ref<Node> _buttonChallenge;
  Ref<Node> _buttonWatchAd;
};

}  // namespace roost
