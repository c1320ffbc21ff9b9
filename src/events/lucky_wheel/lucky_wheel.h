#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The wheel's home icon: the streak towards the next earned spin, and the way into the wheel.
class LuckyWheel : public Component {
 public:
  static int TargetAmount();
  static int CurrentAmount();

  void OnStart() { UpdateTextProgress(); }
  void OpenLuckyWheel();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { UpdateTextProgress(); }
  void UpdateTextProgress();

  Ref<Label> textProgress;
};

/// The dot on the wheel's icon, while an earned spin waits.
class NotiLuckyWheel : public Component {
 public:
  static bool OnCheckHasNoti();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { UpdateNotiIconDisplay(); }
  void UpdateNotiIconDisplay();

  Ref<Node> objNotiIcon;
  bool _hasNoti = false;
};

}  // namespace roost
