#pragma once

#include "platform/scene/component.h"

namespace roost {

class NotiMobileAndroid;
class NotiMobileIOS;

/// At every start, replaces the game's notifications with two daily reminders, at noon and at
/// 20:00 from the next day on. So a player who comes every morning is never reminded.
class NativeNotificationsController : public Component {
 public:
  void Init() { ShowNotiAndroid(); }
  void ShowNotiAndroid();
  void ShowNotiIos() {}

 protected:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { ShowNotiAndroid(); }

 private:
  Ref<NotiMobileAndroid> _notiMobileAndroid;
  Ref<NotiMobileIOS> _notiMobileIOS;
};

}  // namespace roost
