#pragma once

#include <vector>

#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

class EventBirdRewards;
class Label;

/// The upper half of the continue popup. It opens on the offer or on the rewards at risk, and each
/// attempt to leave turns it to the next thing that leaving would cost.
class LossWarnings : public Component {
 public:
  void Init(LoseType loseType);
  /// False when the player has seen every warning that applies.
  bool ShowNext();

 private:
  enum class Step { Offer, Rewards, EventBirds, WinStreak };

  void Bind(Binder& bind) override;
  void Show(Step step);
  void ListRewardsAtRisk();
  void ListEventBirds();
  void ListWinStreak();

  /// One for each `Step`.
  std::vector<Ref<Node>> _views;
  Step _warningStep = Step::Offer;

  Ref<Node> _rewardLive;
  Ref<EventBirdRewards> _rewardEventBirds;
  Ref<Label> _describe;
  std::vector<Ref<Node>> _eventBirds;
  Ref<Label> _textEventBirdAmount;
  Ref<Label> _textWinStreakFrom;
  Ref<Label> _textWinStreakTo;
};

}  // namespace roost
