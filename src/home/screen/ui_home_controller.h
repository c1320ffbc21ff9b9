#pragma once

#include "platform/layout/template.h"

namespace roost {

/// The home screen's first-time pointers, and its building-task button.
class UiHomeController : public Component {
 public:
  void OnclickTaskBuilding(bool isTutorial);
  void ExtraLive();

  /// Each points at something until it is tapped, and then never again.
  void ShowTutAttention();
  void ShowTutAttentionContinueGamePlay();
  void ShowTutBuilding1();

 private:
  void Bind(Binder& bind) override;

  /// Puts a pointer on `target`. Its tap hides it and runs `onTap`.
  void Point(Node& target, const char* handler, Action onTap);

  Template _attentionTemplate;
  Ref<Node> _mybirdTrans;
};

}  // namespace roost
