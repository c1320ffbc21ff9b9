#pragma once

#include "platform/scene/component.h"

namespace roost {

/// A gift's entry on the home screen: it shows from its level on, opens its popup, and wears a dot
/// while something there is free to take.
class GiftHomeIcon : public Component {
 public:
  enum class Gift { Daily, Weekly };

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void OnFrame() override;

  void Open() const;
  bool HasGift() const;

  Gift _gift = Gift::Daily;
  int _levelUnlock = 0;
  Ref<Node> _dot;
};

}  // namespace roost
