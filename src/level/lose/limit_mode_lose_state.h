#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The continue popup's offer of a few more seconds: for coins, or for a video when they are short.
class LimitModeLoseState : public Component {
 public:
  /// Shows this offer, or with false the extra branch in its place.
  void InitButton(bool value);
  /// `callBack` runs once the seconds are paid for.
  void OnClickAddNumberLimit(Action callBack);

  static int ValueCoin();
  static bool WatchToGet();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _playOnModeClassicButton;
  Ref<Node> _playOnModelimitButton;
  Ref<Node> _objAdTag;
  Ref<Label> _modeAdventure;
  Ref<Label> _describeModeLose;
};

}  // namespace roost
