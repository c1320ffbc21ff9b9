#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The card that stands in for a full-screen ad. It counts a few seconds down and can be closed at
/// any moment. Game time stands still beneath it.
class PlaceholderAd : public Component {
 public:
  static constexpr int kCountdownSeconds = 3;

  /// `onClosed` learns whether the countdown had run out.
  static void Open(bool isVideo, std::function<void(bool watched)> onClosed);

  void Close();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Steps CountDown();
  void ShowWatched(bool watched);

  Ref<Label> _secondsLeft;
  std::vector<Ref<Node>> _whileCounting;
  std::vector<Ref<Node>> _onceWatched;
  std::function<void(bool)> _onClosed;
  bool _watched = false;
};

}  // namespace roost
