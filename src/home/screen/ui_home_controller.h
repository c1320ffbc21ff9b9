#pragma once

#include <memory>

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
  /// From its level on, the widget shows the achievement nearest its target; else it is hidden.
  /// Run again whenever the home panel comes back, since a claim elsewhere may have moved it on.
  void InitNearestQuest();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { InitNearestQuest(); }

  /// Puts a pointer on `target`. Its tap hides it and runs `onTap`.
  void Point(Node& target, const char* handler, Action onTap);

  Template _attentionTemplate;
  Ref<Node> _mybirdTrans;
  Ref<NearestQuest> _nearestQuest;
  Ref<Node> _nearestQuestHolder;
  /// Kept here, since the widget forgets its own whenever the home panel gives way to a tab.
  std::shared_ptr<const Achiviement> _nearest;
};

}  // namespace roost
