#pragma once

#include "platform/layout/template.h"

namespace roost {

class NearestQuest;
struct Achiviement;

/// The home screen's first-time pointers, its nearest-achievement widget, and its building-task
/// button.
class UiHomeController : public Component {
 public:
  void OnclickTaskBuilding(bool isTutorial);
  void ExtraLive();

  /// Each points at something until it is tapped, and then never again.
  void ShowTutAttention();
  void ShowTutAttentionContinueGamePlay();
  void ShowTutBuilding1();

  /// The achievement the widget shows, or null while it is hidden.
  const Achiviement* NearestAchievement() const;

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { InitNearestQuest(); }

  /// From its level on, the widget shows the achievement nearest its target; else it is hidden.
  void InitNearestQuest();

  /// Puts a pointer on `target`. Its tap hides it and runs `onTap`.
  void Point(Node& target, const char* handler, Action onTap);

  Template _attentionTemplate;
  Ref<Node> _mybirdTrans;
  Ref<NearestQuest> _nearestQuest;
  Ref<Node> _nearestQuestHolder;
};

}  // namespace roost
